#pragma once
// Running mkrec, dashtrack and other commands from tests, and reading
// dashtrack's slot CSV back.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

struct CommandResult {
    int status = -1;
    std::string out;
};

inline CommandResult Execute(const std::string& command)
{
    CommandResult run;
    if (std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// Each of `commands`, a few at a time, their results in the same order: a
// run of a short-lived command is mostly its process's start, which leaves
// a core idle when they run one after another.
inline std::vector<CommandResult> ExecuteAll(const std::vector<std::string>& commands)
{
    std::vector<CommandResult> results(commands.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers(std::max(2u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers)
        worker = std::thread([&] {
            for (std::size_t i = next++; i < commands.size(); i = next++)
                results[i] = Execute(commands[i]);
        });
    for (std::thread& worker : workers)
        worker.join();
    return results;
}

// A command's status and what it said on both outputs.
inline CommandResult RunSaying(const std::string& command)
{
    return Execute("{ exec 2>&1; " + command + "; }");
}

// For the shell, whatever the bytes.
inline std::string Quote(const std::string& s)
{
    std::string quoted = "'";
    for (char c : s)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What FFmpeg says decoding every stream of `path` to its end: empty when
// it decodes without a word and exits 0; else its exit status and its words.
// -xerror makes the first error end it.
inline std::string DecodeErrors(const std::string& path)
{
    const CommandResult run = RunSaying("ffmpeg -nostdin -v error -xerror -i " + Quote(path) + " -f null -");
    if (run.status == 0 && run.out.empty())
        return {};
    return "ffmpeg exited " + std::to_string(run.status) + (run.out.empty() ? std::string(" saying nothing") : ": " + run.out);
}

// The value of `key: value` among `dashtrack info`'s lines; empty when none.
inline std::string InfoValue(const std::string& info, const std::string& key)
{
    const std::size_t at = info.find("\n" + key + ": ");
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + key.size() + 3;
    return info.substr(from, info.find('\n', from) - from);
}

struct Slot {
    float x, y, z, aux;
    unsigned status;
    std::string latitude, longitude;
    int speed;
    double course;
};

// A line of dashtrack's CSV, split at its commas.
inline std::vector<std::string> CsvFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string v; std::getline(in, v, ',');)
        fields.push_back(v);
    return fields;
}

inline std::vector<Slot> ParseSlots(const std::string& csv)
{
    std::vector<Slot> slots;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f = CsvFields(line);
        f.resize(10);
        slots.push_back({std::stof(f[1]), std::stof(f[2]), std::stof(f[3]), std::stof(f[4]),
                         static_cast<unsigned>(std::stoul(f[5])), f[6], f[7], std::stoi(f[8]), std::stod(f[9])});
    }
    return slots;
}

// A packet of the whole recording, as ffprobe finds it through its index.
struct Packet {
    int stream = 0;
    double time = 0;  // when shown
    std::size_t pos = 0, size = 0;
    std::size_t End() const { return pos + size; }
};

inline std::vector<Packet> Packets(const std::string& path)
{
    const CommandResult run =
        Execute("ffprobe -v error -show_entries packet=stream_index,pts_time,pos,size -of csv=p=0 " + Quote(path));
    std::vector<Packet> packets;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) {
        Packet p;
        char comma;
        std::istringstream fields(line);
        if (fields >> p.stream >> comma >> p.time >> comma >> p.size >> comma >> p.pos)
            packets.push_back(p);
    }
    return packets;
}
