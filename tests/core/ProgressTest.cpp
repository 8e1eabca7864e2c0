/*
 * Checks a progress counter that tells connected routes when its total or its progress is set. The
 * address of a getter names the signal: setting the total notifies at each call, while setting the
 * progress notifies only at each interval-th report, counted afresh after a new total. The other
 * tests cover connections: they belong to one object, end when either side is destroyed, are not
 * copied, and may change while routes are being called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include <vorlan/core/Progress.h>

using Vorlan::Progress;

namespace {

// A route that logs what it saw of the Progress it listens to.
class Recorder final : public Vorlan::Pylo::Route {
public:
  // Keeps references only, so the log must outlive the route, and the Progress must be alive
  // whenever the route is called.
  Recorder(const Progress& progress, std::vector<std::string>& log, std::string name)
      : progress_(progress), log_(log), name_(std::move(name)) {}
  void call() override {
    // Reads the values during the call, so the log also proves that they are stored before the
    // routes hear of them; a total of 10 at progress 4 logs "c 10/4".
    log_.push_back(name_ + " " + std::to_string(progress_.getTotalSteps()) + "/" +
                   std::to_string(progress_.getProgress()));
    // Comes last because the callback may destroy the Progress, after which progress_ must not be
    // read.
    if (onCall) onCall();
  }
  std::function<void()> onCall;

private:
  const Progress& progress_;
  std::vector<std::string>& log_;
  std::string name_;
};

class Counter final : public Vorlan::Pylo::Route {
public:
  // Counts calls without looking at the Progress, so it can outlive one.
  void call() override { ++calls; }
  int calls = 0;
};

const Progress::Signal totalSignal = &Progress::getTotalSteps;
const Progress::Signal progressSignal = &Progress::getProgress;

TEST(Progress, StartsAtZero) {
  Progress p;
  EXPECT_EQ(p.getTotalSteps(), 0);
  EXPECT_EQ(p.getProgress(), 0);
  // The count starts at 0 too: with interval 2 the second report notifies,
  // even without a total.
  Progress q(2);
  Counter c;
  q.connect(progressSignal, &c);
  q.setProgress(1);
  EXPECT_EQ(c.calls, 0);
  q.setProgress(2);
  EXPECT_EQ(c.calls, 1);
}

TEST(Progress, NotifiesEveryIntervalthReport) {
  struct Case {
    int interval;
    int reports;
    std::vector<int> notifiedAt;
  };
  // The interval counts reports, which match the step values here because the steps rise by one
  // from 1. With 256 and 600 reports the third notice would need report 768. An interval of zero
  // or less never notifies.
  const Case cases[] = {
      {1, 4, {1, 2, 3, 4}},
      {3, 7, {3, 6}},
      {256, 600, {256, 512}},
      {0, 5, {}},
      {-2, 5, {}},
  };
  for (const Case& c : cases) {
    Progress p(c.interval);
    std::vector<int> seen;
    struct Seen final : Vorlan::Pylo::Route {
      const Progress* p = nullptr;
      std::vector<int>* seen = nullptr;
      void call() override { seen->push_back(p->getProgress()); }
    } route;
    route.p = &p;
    route.seen = &seen;
    ASSERT_TRUE(p.connect(progressSignal, &route));
    // The route listens to the progress signal alone, so setting the total adds nothing to the
    // values seen.
    p.setTotalSteps(c.reports);
    for (int step = 1; step <= c.reports; ++step) p.setProgress(step);
    EXPECT_EQ(seen, c.notifiedAt) << "interval " << c.interval;
  }
}

TEST(Progress, SetTotalStepsRestartsTheCount) {
  Progress p(3);
  Counter c;
  p.connect(progressSignal, &c);
  p.setProgress(1);
  p.setProgress(2);
  // Two of three reports are pending here and are dropped: 3 and 4 become the first and second of
  // a new count, and 5 is the third.
  p.setTotalSteps(10);
  p.setProgress(3);
  p.setProgress(4);
  EXPECT_EQ(c.calls, 0);
  p.setProgress(5);
  EXPECT_EQ(c.calls, 1);
}

TEST(Progress, SignalsReachOnlyTheirRoutesInConnectionOrder) {
  std::vector<std::string> log;
  Progress p, other;
  Recorder a(p, log, "a"), b(p, log, "b"), c(p, log, "c"), elsewhere(other, log, "other");
  // b is connected before a, against the order of declaration, so the log can tell which of the
  // two orders is kept.
  ASSERT_TRUE(p.connect(totalSignal, &b));
  ASSERT_TRUE(p.connect(totalSignal, &a));
  ASSERT_TRUE(p.connect(progressSignal, &c));
  ASSERT_TRUE(other.connect(totalSignal, &elsewhere));
  EXPECT_FALSE(p.connect(totalSignal, &a)) << "a connection is made once";

  p.setTotalSteps(10);
  EXPECT_EQ(log, (std::vector<std::string>{"b 10/0", "a 10/0"}));
  log.clear();
  p.setProgress(4);
  EXPECT_EQ(log, (std::vector<std::string>{"c 10/4"}));
}

TEST(Progress, ConnectAndDisconnect) {
  Progress p;
  Counter c;
  EXPECT_FALSE(p.connect(totalSignal, nullptr));
  EXPECT_FALSE(p.connect(nullptr, &c));
  EXPECT_FALSE(p.disconnect(totalSignal, &c)) << "never connected";
  ASSERT_TRUE(p.connect(totalSignal, &c));
  ASSERT_TRUE(p.connect(progressSignal, &c));
  p.setTotalSteps(1);
  p.setProgress(1);
  // One call from each signal; the same route may be connected to both.
  EXPECT_EQ(c.calls, 2);

  EXPECT_TRUE(p.disconnect(totalSignal, &c));
  EXPECT_FALSE(p.disconnect(totalSignal, &c));
  p.setTotalSteps(1);
  p.setProgress(1);
  EXPECT_EQ(c.calls, 3) << "still connected to the progress signal";

  EXPECT_TRUE(p.disconnect(progressSignal, &c));
  p.setProgress(1);
  EXPECT_EQ(c.calls, 3);
  EXPECT_TRUE(p.connect(progressSignal, &c)) << "can be connected again";
}

TEST(Progress, WithoutConnectionsReportsHaveNoEffect) {
  Progress p(1);
  p.setTotalSteps(5);
  for (int step = 1; step <= 5; ++step) p.setProgress(step);
  EXPECT_EQ(p.getTotalSteps(), 5);
  EXPECT_EQ(p.getProgress(), 5);
}

TEST(Progress, ADestroyedObjectLeavesNoConnectionsBehind) {
  // A later Progress at the same address starts without the routes of the
  // one that was there before.
  alignas(Progress) unsigned char storage[sizeof(Progress)];
  Counter c;
  // Building both objects in one buffer forces the same address, so connections filed by address
  // and left behind would reach the second object.
  Progress* first = new (storage) Progress();
  first->connect(totalSignal, &c);
  first->setTotalSteps(1);
  EXPECT_EQ(c.calls, 1);
  // Called by hand because the object lives in the buffer and was not allocated by new.
  first->~Progress();

  Progress* second = new (storage) Progress();
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
  second->setTotalSteps(2);
  EXPECT_EQ(c.calls, 1);
  second->~Progress();
}

TEST(Progress, ADestroyedRouteIsNotCalled) {
  Progress p;
  Counter kept;
  {
    Counter gone;
    p.connect(totalSignal, &gone);
    // Connected after the route that goes away, so its call also shows that the rest of the list
    // is still served.
    p.connect(totalSignal, &kept);
  }
  p.setTotalSteps(3);  // would call the destroyed route (the sanitizer build sees it)
  EXPECT_EQ(kept.calls, 1);
}

TEST(Progress, CopiesCarryTheCountsButNotTheConnections) {
  Progress p(2);
  Counter c;
  p.connect(totalSignal, &c);
  p.setTotalSteps(7);
  p.setProgress(3);
  Progress copy(p);
  EXPECT_EQ(copy.getTotalSteps(), 7);
  EXPECT_EQ(copy.getProgress(), 3);
  copy.setTotalSteps(8);
  // The one call came from p.setTotalSteps(7); setting the total of the copy added none.
  EXPECT_EQ(c.calls, 1);

  Progress assigned(5);
  Counter d;
  assigned.connect(totalSignal, &d);
  assigned = p;
  EXPECT_EQ(assigned.getTotalSteps(), 7);
  assigned.setTotalSteps(9);
  EXPECT_EQ(d.calls, 1) << "the target keeps its own connections";
  EXPECT_EQ(c.calls, 1);

  // The interval and the count are copied: the next report is the second.
  Counter e;
  Progress third(p);
  third.connect(progressSignal, &e);
  third.setProgress(4);
  EXPECT_EQ(e.calls, 1);
}

TEST(Progress, RoutesMayChangeConnectionsWhileTheyAreCalled) {
  std::vector<std::string> log;
  Progress p;
  Recorder first(p, log, "first"), second(p, log, "second"), late(p, log, "late");
  // Runs in the middle of a notification, when second is still due and late is not yet connected.
  first.onCall = [&] {
    p.disconnect(totalSignal, &second);
    p.connect(totalSignal, &late);
  };
  p.connect(totalSignal, &first);
  p.connect(totalSignal, &second);
  p.setTotalSteps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1/0"}))
      << "a route disconnected meanwhile is skipped, one connected meanwhile waits";
  log.clear();
  // The callback runs again, but second is already gone and late already connected, so late is
  // called once.
  p.setTotalSteps(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first 2/0", "late 2/0"}));
}

TEST(Progress, ARouteMayDestroyItsProgress) {
  Progress* p = new Progress();
  std::vector<std::string> log;
  Recorder killer(*p, log, "killer"), next(*p, log, "next");
  // The object is deleted inside its own setProgress, so the notification must not touch it after
  // this route returns, and next is never called. Both routes outlive the Progress and must be
  // destroyable without it.
  killer.onCall = [&] { delete p; };
  p->connect(progressSignal, &killer);
  p->connect(progressSignal, &next);
  p->setProgress(1);
  EXPECT_EQ(log, (std::vector<std::string>{"killer 0/1"}));
}

}  // namespace
