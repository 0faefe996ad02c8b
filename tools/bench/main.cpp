/*
 * Runs the registered benchmarks against a throwaway data folder, then prints the peak memory and
 * turns errors gathered by the driver into a failing exit code.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <iostream>

#include "bench/big_world.hpp"
#include "platform/application.hpp"

int main(int argc, char** argv) {
    const QTemporaryDir data_folder;
    qingya::application::set_data_folder(data_folder.path().toStdString());

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();

    // On Linux `ru_maxrss` counts kilobytes, so 2048000 is printed as 2000 MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cerr << "peak resident memory: " << usage.ru_maxrss / 1024 << " MB\n";

    // A figure that was measured on the way to an error means nothing.
    for (const std::string& error : qingya::bench::user().errors) std::cerr << "error: " << error << '\n';
    // Code 2 above is kept for a bad command line.
    return qingya::bench::user().errors.empty() ? 0 : 1;
}
