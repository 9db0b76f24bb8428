/*
 * Writes a file by filling a temporary beside it and renaming that over the target, and moves
 * damaged files out of the way under a numbered name. A failure at any step after the open removes
 * the temporary.
 */
#include "engine/PrivateFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

bool WritePrivateFile(const fs::path& file, std::string_view text, std::string& error) {
    const fs::path temporary = fs::path(file).concat(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // A temporary left by an earlier run may have wider rights than the mode above gives.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    // write may take only part of the text: if 4 of 10 bytes go out, the next call starts at
    // offset 4 with 6 left. An interrupted call is repeated.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Read before close, which may change errno.
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    std::error_code ec;
    if (ok) {
        fs::rename(temporary, file, ec);
        if (ec) {
            ok = false;
            error = ec.message();
        }
    }
    if (!ok) fs::remove(temporary, ec);
    return ok;
}

fs::path SetAsideDamagedFile(const fs::path& file) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        // With ".damaged-1" present, n = 2 is used; once all 999 names are taken, the result is
        // empty.
        fs::path aside = fs::path(file).concat(".damaged-" + std::to_string(n));
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        return ec ? fs::path() : aside;
    }
    return {};
}

} // namespace engine
