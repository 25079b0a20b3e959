/*
 * Turns the code of a failed copy into the text and caption of its message box, with no state kept
 * between calls.
 */
#include "setup/copy_codes.h"

CopyFailureBox copyFailureBox(CopyCode code, const std::string& sourceName,
                              const std::string& destinationPath) {
    // Caption for failures that concern neither file by name, such as lack of space or memory.
    const std::string error = "Error";
    switch (code) {
    case CopyCode::SourceNotValid:
        return {"Source File Not Valid", sourceName};
    case CopyCode::DestinationNotValid:
        return {"Destination File Not Valid", destinationPath};
    case CopyCode::SourceFormat:
        return {"The source file format was not valid.", sourceName};
    case CopyCode::NoSpace:
        return {"There is insufficient space for the output file.", error};
    case CopyCode::NoMemory:
        return {"There is insufficient memory for the required buffers.", error};
    case CopyCode::BadHandle:
        return {"The handle identifying the internal data structures is invalid.", error};
    case CopyCode::BadValue:
        return {"The input parameter is out of the allowable range.", error};
    case CopyCode::UnknownAlgorithm:
        return {"The source file was compressed with an unrecognized compression algorithm.",
                sourceName};
    }
    // Reached only by a value that is none of the listed codes, for instance a number cast to
    // CopyCode; the box then has a caption but no text.
    return {"", error};
}
