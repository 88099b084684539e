#pragma once
// Runs the built hexpop program as a shell would, with its standard output and standard error
// kept apart.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hexpop::test {

struct CommandRun {
    int code = -1;
    std::string out, err;
};

// `args` are shell words; `dir` is the working directory (empty: the current one); `env` are
// shell words for env(1) put before the program ("-u HEXPOP_CONTENT", "A=1").
inline CommandRun RunHexpop(const std::string& args, const std::string& dir = "",
                            const std::string& env = "") {
    namespace fs = std::filesystem;
    static int n = 0;
    const fs::path base =
        fs::temp_directory_path() / ("hexpop-run-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    const std::string out = base.string() + ".out", err = base.string() + ".err";
    std::string cmd = dir.empty() ? "" : "cd '" + dir + "' && ";
    cmd += "env " + env + " '" + std::string(std::getenv("HEXPOP_BINARY")) + "' " + args + " >'" + out +
           "' 2>'" + err + "' </dev/null";
    const int status = std::system(cmd.c_str());
    auto slurp = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    CommandRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    fs::remove(out);
    fs::remove(err);
    return r;
}

}  // namespace hexpop::test
