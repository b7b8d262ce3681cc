# Writes OUTPUT, a source file whose FUNCTION returns the files NAMES of the folder BASE. Run by vxm_embed().

string(REPLACE "," ";" names "${NAMES}")
set(entries "")
foreach(name IN LISTS names)
    file(READ "${BASE}/${name}" hex HEX)
    file(SIZE "${BASE}/${name}" size)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    string(APPEND entries "        {\"${name}\", {\"${escaped}\", ${size}}},\n")
endforeach()

file(WRITE "${OUTPUT}" "#include \"Platform/base/EmbeddedFiles.h\"

namespace vxm {

EmbeddedFiles ${FUNCTION}()
{
    static constexpr EmbeddedFile files[] = {
${entries}    };
    return {files};
}

}  // namespace vxm
")
