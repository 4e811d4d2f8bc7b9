/*
 * Encodes the same sample photo with `EncodeJpeg` and with a reference encoder, and sets the first
 * a limit of twice the time of the second.
 */
#include <benchmark/benchmark.h>

#include "bench/harness/target.h"
#include "tests/support/sample_photo.h"

namespace orvenfold {
namespace {

constexpr int side = 1024, quality = 95;

void JpegEncoding(benchmark::State& state) {
    const Ref<Texture2D> photo = MakeSamplePhoto(side, side);
    // `DoNotOptimize` keeps the compiler from dropping an encoding whose result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(*photo, quality));
}
BENCHMARK(JpegEncoding)->UseRealTime();

void ReferenceJpegEncoding(benchmark::State& state) {
    const Ref<Texture2D> photo = MakeSamplePhoto(side, side);
    for (auto _ : state) benchmark::DoNotOptimize(EncodeReferenceJpeg(*photo, quality));
}
BENCHMARK(ReferenceJpegEncoding)->UseRealTime();

TARGET(.what = "encoding a 1024 x 1024 JPEG, against stb", .of = "JpegEncoding", .over = "ReferenceJpegEncoding",
       .atMost = 2);

}  // namespace
}  // namespace orvenfold
