// Reading X3D files: load (validation off, then on) against a bare SAX2 parse
// of the same file with an empty handler and the reader's features, on four
// generated files: one large IndexedFaceSet (about 70 MB), 20,000 small
// Transform/Shape nodes (about 4 MB), 20,000 small IndexedFaceSets and one
// shared Shape under 19,999 USEs; and on two files with declarations of their
// own, read twice by the reader: an unused long entity beside a short one used
// three times, and 15,000 Transforms giving their own translation under a
// 71-character default.
//
// BM_BareSaxParse and BM_Load repeat in this process. BM_FreshProcess runs each
// operation once in a fresh child process, as a program that opens one file
// does, seven times in turn, and reports the medians: the time of the parse or
// of the first load (the loader made beforehand, outside the time), and the
// whole process's peak memory (VmHWM) after it. bare_lean is the same bare parse
// by the parser's well-formedness scanner, which the reader uses for documents
// without declarations of their own. BM_Refusal loads hostile files of entity
// and attribute-default amplification, which the reader refuses: in attribute
// values, in defaults taken, in references inside a default, and through
// parameter entities of the internal subset (nested, and one long one
// repeated).
//
//   vorlan_bench_x3d_reader --benchmark_filter=FreshProcess|Refusal

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d.h>

#include "BenchFiles.h"

extern char** environ;

using namespace Vorlan;

namespace {

const char* const header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<X3D>\n<Scene>\n";
const char* const footer = "</Scene>\n</X3D>\n";

// 20,000 small IndexedFaceSets (cubes of 8 points, 6 faces): 100,000 elements
// (about 8 MB).
void writeFaceSets(std::ofstream& out) {
  out << header;
  char buffer[64];
  for (int i = 0; i < 20000; ++i) {
    const double x = (i % 100) * 1.5, y = (i / 100) * 1.5;
    out << "<Transform translation=\"" << x << ' ' << y << " 0\">\n <Shape>\n"
        << "  <Appearance><Material diffuseColor=\"0." << i % 10 << " 0.5 0.5\"/></Appearance>\n"
        << "  <IndexedFaceSet coordIndex=\"0 1 2 3 -1 4 5 6 7 -1 0 1 5 4 -1 "
           "2 3 7 6 -1 0 3 7 4 -1 1 2 6 5 -1\">\n   <Coordinate point=\"";
    for (int k = 0; k < 8; ++k) {
      int len = std::snprintf(buffer, sizeof buffer, "%.2f %.2f %.2f ", (k & 1) * 1.0 + x * 0.01,
                              ((k >> 1) & 1) * 1.0, (k >> 2) * 1.0);
      out.write(buffer, len);
    }
    out << "\"/>\n  </IndexedFaceSet>\n </Shape>\n</Transform>\n";
  }
  out << footer;
}

// One DEF Shape shared by 19,999 USEs, each under a Transform of its own.
void writeUses(std::ofstream& out) {
  out << header
      << "<Transform DEF=\"U0\">\n <Shape DEF=\"S\">\n  <Appearance><Material diffuseColor=\"0.8 "
         "0.2 0.2\"/></Appearance>\n  <Box size=\"1 2 0.5\"/>\n </Shape>\n</Transform>\n";
  for (int i = 1; i < 20000; ++i)
    out << "<Transform DEF=\"U" << i << "\" translation=\"" << i % 100 << ".5 " << i / 100
        << ".25 -3.75\" rotation=\"0 1 0 0." << i % 10 << "\" scale=\"1 1." << i % 7
        << " 1\">\n <Shape USE=\"S\"/>\n</Transform>\n";
  out << footer;
}

// One internal entity of 50,000 characters used 20,000 times in one attribute
// value (about 110 KB): a load that expanded it would hold 1 GB at once.
void writeEntityAmplification(std::ofstream& out) {
  out << "<?xml version=\"1.0\"?>\n<!DOCTYPE X3D [\n<!ENTITY e \"" << std::string(50000, 'x')
      << "\">\n]>\n<X3D><Scene><Group DEF=\"";
  for (int i = 0; i < 20000; ++i) out << "&e;";
  out << "\"/></Scene></X3D>\n";
}

// A default of 50,000 characters for Group's DEF taken by 20,000 Groups (about
// 210 KB): a load that kept the names would hold 1 GB.
void writeDefaultsAmplification(std::ofstream& out) {
  out << "<?xml version=\"1.0\"?>\n<!DOCTYPE X3D [\n<!ATTLIST Group DEF CDATA \""
      << std::string(50000, 'd') << "\">\n]>\n<X3D><Scene>";
  for (int i = 0; i < 20000; ++i) out << "<Group/>";
  out << "</Scene></X3D>\n";
}

// A 400,000-character entity never used beside a 5-character one used three
// times (about 400 KB).
void writeUnusedEntity(std::ofstream& out) {
  out << "<?xml version=\"1.0\"?>\n<!DOCTYPE X3D [\n<!ENTITY big \"" << std::string(400000, 'b')
      << "\">\n<!ENTITY s \"small\">\n]>\n<X3D><Scene><Group DEF=\"&s;\"/><Group "
         "DEF=\"x&s;\"/><Transform DEF=\"&s;y\"/></Scene></X3D>\n";
}

// 15,000 Transforms giving their own translation under a default of 71
// characters with the name (about 530 KB).
void writeGivenDefaults(std::ofstream& out) {
  out << "<?xml version=\"1.0\"?>\n<!DOCTYPE X3D [\n<!ATTLIST Transform translation CDATA \""
      << std::string(60, '1') << "\">\n]>\n<X3D><Scene>";
  for (int i = 0; i < 15000; ++i) out << "<Transform translation=\"" << i << " 0 0\"/>";
  out << "</Scene></X3D>\n";
}

// A default holding 10,000 references to a 10,000-character entity (about 40
// KB): a load that expanded it where it is declared would read 100 M characters.
void writeDefaultReferences(std::ofstream& out) {
  out << "<?xml version=\"1.0\"?>\n<!DOCTYPE X3D [\n<!ENTITY a \"" << std::string(10000, 'x')
      << "\">\n<!ATTLIST Group DEF CDATA \"";
  for (int i = 0; i < 10000; ++i) out << "&a;";
  out << "\">\n]>\n<X3D><Scene><Group DEF=\"g\"/></Scene></X3D>\n";
}

// Five levels of 16 nested parameter entities, each level's text 16
// references to the one below, the lowest a short comment (under 1 KB): a load
// that expanded the top one would read 10 M characters of comments and
// references; a level more, 16 times as many.
void writeNestedParameterEntities(std::ofstream& out) {
  out << "<?xml version=\"1.0\"?>\n<!DOCTYPE X3D [\n<!ENTITY % a0 \"<!-- x -->\">\n";
  for (int level = 1; level <= 5; ++level) {
    out << "<!ENTITY % a" << level << " \"";
    for (int i = 0; i < 16; ++i) out << "&#37;a" << level - 1 << ';';
    out << "\">\n";
  }
  out << "%a5;\n]>\n<X3D><Scene><Group DEF=\"g\"/></Scene></X3D>\n";
}

// A parameter entity holding a comment of 10,000 characters referenced 10,000
// times in the internal subset (about 40 KB): 100 M characters to read.
void writeRepeatedParameterEntity(std::ofstream& out) {
  out << "<?xml version=\"1.0\"?>\n<!DOCTYPE X3D [\n<!ENTITY % c \"<!--" << std::string(9993, 'c')
      << "-->\">\n";
  for (int i = 0; i < 10000; ++i) out << "%c;";
  out << "\n]>\n<X3D><Scene><Group DEF=\"g\"/></Scene></X3D>\n";
}

// The files measured: the mesh and the shapes are shared with the other
// benchmarks (BenchFiles.h), the rest are made here.
struct FileKind {
  const char* name;
  void (*write)(std::ofstream&);  // null: a shared file
};

const FileKind kinds[] = {
    {"mesh", nullptr},
    {"shapes", nullptr},
    {"facesets", writeFaceSets},
    {"uses", writeUses},
    {"unused_entity", writeUnusedEntity},
    {"given_defaults", writeGivenDefaults},
    {"entities", writeEntityAmplification},
    {"defaults", writeDefaultsAmplification},
    {"default_references", writeDefaultReferences},
    {"nested_parameter_entities", writeNestedParameterEntities},
    {"repeated_parameter_entity", writeRepeatedParameterEntity},
};
constexpr int firstHostile = 6;
constexpr int lastKind = static_cast<int>(std::size(kinds)) - 1;

// The file of a kind, made on first use.
const std::string& fileOf(int kind) {
  if (kind == 0) return vorlan_bench::meshFile();
  if (kind == 1) return vorlan_bench::manyNodesFile();
  static std::vector<std::string> made(std::size(kinds));
  std::string& path = made[static_cast<std::size_t>(kind)];
  if (path.empty()) {
    path = vorlan_bench::benchDirectory() + "/" + kinds[kind].name + ".x3d";
    std::ofstream out(path);
    kinds[kind].write(out);
  }
  return path;
}

double fileMegabytes(const std::string& file) {
  struct stat info;
  return stat(file.c_str(), &info) == 0 ? info.st_size / 1e6 : 0;
}

// A SAX2 parse with the reader's features and an empty handler.
void bareParse(const std::string& file, bool lean = false) {
  std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
  parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
  parser->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
  if (lean)
    parser->setProperty(xercesc::XMLUni::fgXercesScannerName,
                        const_cast<XMLCh*>(xercesc::XMLUni::fgWFXMLScanner));
  xercesc::DefaultHandler handler;
  parser->setContentHandler(&handler);
  parser->setErrorHandler(&handler);
  parser->parse(file.c_str());
}

void initializeParser() {
  static bool initialized = (xercesc::XMLPlatformUtils::Initialize(), true);
  (void)initialized;
}

X3D::Scene* load(X3D::Loader& loader, const std::string& file, bool validation) {
  X3D::Scene* scene = loader.load(file.c_str(), validation);
  if (!scene) {
    std::cerr << "load failed: " << file << "\n";
    std::abort();
  }
  return scene;
}

void BM_BareSaxParse(benchmark::State& state) {
  initializeParser();
  const std::string& file = fileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) bareParse(file);
  state.SetLabel(kinds[state.range(0)].name);
}

void BM_Load(benchmark::State& state) {
  const std::string& file = fileOf(static_cast<int>(state.range(0)));
  const bool validation = state.range(1) != 0;
  X3D::Loader loader;
  for (auto _ : state) {
    X3D::Scene* scene = load(loader, file, validation);
    state.PauseTiming();  // the release is no part of reading
    MemReleaser::getInstance()->release(scene, false);
    state.ResumeTiming();
  }
  state.SetLabel(kinds[state.range(0)].name);
}

// --- one operation in a fresh process ---

long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

double milliseconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

struct ChildResult {
  double ms = -1;
  double megabytes = -1;
  bool loaded = false;
};

// Runs this program as "--child MODE FILE OUT" and reads what the child wrote.
ChildResult runChild(const char* mode, const std::string& file) {
  std::string out = vorlan_bench::benchDirectory() + "/child.txt";
  std::remove(out.c_str());
  std::string self = "/proc/self/exe";
  char* argv[] = {self.data(), const_cast<char*>("--child"), const_cast<char*>(mode),
                  const_cast<char*>(file.c_str()), out.data(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(out);
  ChildResult result;
  long kb = -1;
  int loaded = 0;
  if (in >> result.ms >> kb >> loaded) {
    result.megabytes = kb / 1024.0;
    result.loaded = loaded != 0;
  }
  return result;
}

// The child's side: one operation, timed, then the whole process's peak
// (measured before anything is released).
int child(const std::string& mode, const std::string& file, const std::string& out) {
  double ms = 0;
  bool loaded = true;
  if (mode == "bare" || mode == "bare_lean") {
    initializeParser();
    const auto start = std::chrono::steady_clock::now();
    bareParse(file, mode == "bare_lean");
    ms = milliseconds(start);
  } else {
    X3D::Loader loader;
    const auto start = std::chrono::steady_clock::now();
    X3D::Scene* scene = loader.load(file.c_str(), mode == "validated");
    ms = milliseconds(start);
    loaded = scene != nullptr;
    std::ofstream(out) << ms << " " << peakKilobytes() << " " << loaded << "\n";
    if (scene) MemReleaser::getInstance()->release(scene, false);
    return 0;
  }
  std::ofstream(out) << ms << " " << peakKilobytes() << " " << loaded << "\n";
  return 0;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_FreshProcess(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string& file = fileOf(kind);
  const char* modes[] = {"bare", "bare_lean", "load", "validated"};
  constexpr int rounds = 7;
  std::vector<double> ms[4], megabytes[4], loadRatio, validatedRatio;
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      ChildResult results[4];
      for (int m = 0; m < 4; ++m) {
        results[m] = runChild(modes[m], file);
        ms[m].push_back(results[m].ms);
        megabytes[m].push_back(results[m].megabytes);
      }
      // Ratios of each round's own pair: the machine's pace changes between rounds.
      loadRatio.push_back(results[2].ms / results[0].ms);
      validatedRatio.push_back(results[3].ms / results[0].ms);
    }
  }
  state.counters["file_MB"] = fileMegabytes(file);
  for (int m = 0; m < 4; ++m) {
    if (median(ms[m]) < 0) continue;  // the lean scanner fails on a file with declarations
    state.counters[std::string(modes[m]) + "_ms"] = median(ms[m]);
    state.counters[std::string(modes[m]) + "_MB"] = median(megabytes[m]);
  }
  state.counters["load_to_bare"] = median(loadRatio);
  state.counters["validated_to_bare"] = median(validatedRatio);
  state.counters["peak_to_bare"] = median(megabytes[2]) / median(megabytes[0]);
  if (median(megabytes[1]) > 0)
    state.counters["peak_to_bare_lean"] = median(megabytes[2]) / median(megabytes[1]);
  state.SetLabel(kinds[kind].name);
}

void BM_Refusal(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string& file = fileOf(kind);
  ChildResult result;
  for (auto _ : state) result = runChild("load", file);
  state.counters["file_MB"] = fileMegabytes(file);
  state.counters["load_ms"] = result.ms;
  state.counters["load_MB"] = result.megabytes;
  state.counters["refused"] = result.loaded ? 0 : 1;
  state.SetLabel(kinds[kind].name);
}

}  // namespace

// range(0): the file (0 mesh, 1 shapes, 2 face sets, 3 uses, 4 unused entity,
// 5 given defaults; the hostile ones after); range(1): validation.
BENCHMARK(BM_BareSaxParse)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshProcess)
    ->DenseRange(0, firstHostile - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refusal)
    ->DenseRange(firstHostile, lastKind)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The log (the validator's report among it) goes with the files.
  if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
    cx3d.setPath(SFString(argv[3]).getPath().c_str());
    return child(argv[2], argv[3], argv[4]);
  }
  cx3d.setPath(vorlan_bench::benchDirectory().c_str());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  vorlan_bench::removeBenchFiles();
  return 0;
}
