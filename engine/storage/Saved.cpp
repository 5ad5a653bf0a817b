/*
 * Turns the errno of a failed call into a failed Saved with a readable sentence, naming the folder
 * where the cause lies there.
 */
#include "engine/storage/Saved.h"

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace engine {

// The error is passed in, since further calls made after the failure may change errno.
Saved Saved::failedWith(int error, const std::filesystem::path& folder) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return failed("The disk is full.");
        case EACCES:
        case EPERM:
            return failed(format("The game has no right to write in %s.", folder.c_str()));
        case EROFS:
            return failed(format("The disk of %s can only be read.", folder.c_str()));
        case EFBIG:
            return failed("The system lets the game write no file that large.");
        default:
            return failed(format("The system says: %s.", std::strerror(error)));
    }
}

}  // namespace engine
