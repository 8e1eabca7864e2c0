// Reading and writing the attribute texts of large meshes: coordIndex lists,
// float lists and point lists of about 10 MB each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include <vorlan/core/FieldText.h>
#include <vorlan/core/MFTypes.h>

namespace {

using namespace Vorlan;

// Measures how fast list types parse from text and format back to it. Three generators each build
// one random text of at least textSize characters on first use and keep it for the rest of the
// process. The read benchmarks construct a list from such a text in every iteration; the write
// benchmarks parse it once and then time only toSFString. Each generator runs while the arguments
// of readList or writeList are evaluated, before the timed loop starts.
constexpr std::size_t textSize = 10 * 1000 * 1000;

// Faces of three or four corners over a million vertices, neighbouring faces
// sharing nearby indices, each face closed by -1, as exporters write them.
const SFString& coordIndexText() {
  // Built once by the lambda; the read and write benchmarks then share the same text. The fixed
  // seed repeats it from run to run of one build.
  static const SFString text = [] {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> jitter(-40, 40);
    std::uniform_int_distribution<int> corners(3, 4);
    std::string s;
    // The loop may overshoot by one face, at most 4 * 7 + 4 = 32 characters, so the extra 64 avoid
    // a reallocation.
    s.reserve(textSize + 64);
    int base = 0;
    char number[16];
    while (s.size() < textSize) {
      int n = corners(random);
      for (int k = 0; k < n; ++k) {
        // Adding 1000000 keeps the dividend positive, since % keeps the sign in C++: base 0 with
        // jitter -5 gives 999995, and base 999999 with jitter 40 wraps to 39.
        int index = (base + jitter(random) + 1000000) % 1000000;
        std::snprintf(number, sizeof number, "%d ", index);
        s += number;
      }
      s += "-1, ";
      base = (base + 3) % 1000000;
    }
    return SFString(std::move(s));
  }();
  return text;
}

void appendFloat(std::string& s, float value) {
  char number[24];
  std::snprintf(number, sizeof number, "%.6g", static_cast<double>(value));
  s += number;
}

// Heights and weights: 6 significant digits, blank separated.
const SFString& floatText() {
  static const SFString text = [] {
    std::mt19937 random(2);
    std::uniform_real_distribution<float> value(-50, 50);
    std::string s;
    s.reserve(textSize + 64);
    while (s.size() < textSize) {
      appendFloat(s, value(random));
      s += ' ';
    }
    return SFString(std::move(s));
  }();
  return text;
}

// Coordinates of a scanned object of about 2 m: comma-separated triples of
// 6-digit floats.
const SFString& pointText() {
  static const SFString text = [] {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> value(-1.2f, 1.2f);
    std::string s;
    s.reserve(textSize + 64);
    while (s.size() < textSize) {
      for (int k = 0; k < 3; ++k) {
        if (k > 0) s += ' ';
        appendFloat(s, value(random));
      }
      s += ", ";
    }
    return SFString(std::move(s));
  }();
  return text;
}

// The list is built and destroyed inside the loop, so its allocation and release are part of the
// time. Throughput counts the characters of the input text.
template <class List>
void readList(benchmark::State& state, const SFString& text) {
  std::size_t elements = 0;
  for (auto _ : state) {
    List list(text);
    elements = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
  state.counters["elements"] = static_cast<double>(elements);
}

template <class List>
void writeList(benchmark::State& state, const SFString& source) {
  const List list(source);
  std::size_t bytes = 0;
  for (auto _ : state) {
    SFString text = toSFString(list);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  // Throughput counts the characters produced, not those of source, whose separators and number
  // format may differ from the output.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

void BM_ReadMFInt32(benchmark::State& state) { readList<MFInt32>(state, coordIndexText()); }
void BM_ReadMFFloat(benchmark::State& state) { readList<MFFloat>(state, floatText()); }
void BM_ReadMFVec3f(benchmark::State& state) { readList<MFVec3f>(state, pointText()); }
void BM_WriteMFInt32(benchmark::State& state) { writeList<MFInt32>(state, coordIndexText()); }
void BM_WriteMFFloat(benchmark::State& state) { writeList<MFFloat>(state, floatText()); }
void BM_WriteMFVec3f(benchmark::State& state) { writeList<MFVec3f>(state, pointText()); }

BENCHMARK(BM_ReadMFInt32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMFFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMFVec3f)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMFInt32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMFFloat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMFVec3f)->Unit(benchmark::kMillisecond);

}  // namespace
