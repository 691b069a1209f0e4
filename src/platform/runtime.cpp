#include "platform/runtime.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/storage.h"

namespace rt {

namespace {
Runtime* g_current = nullptr;

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Runtime& runtime() {
  if (!g_current) {
    std::fputs("rt::runtime() used before a Runtime exists\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool hasRuntime() { return g_current != nullptr; }

// ---------------------------------------------------------------- Random

void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  for (auto& s : s_) s = splitmix(x);
}

double Random::next() {
  // xoshiro256**: the top 53 bits make a double in [0, 1).
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return static_cast<double>(result >> 11) * (1.0 / 9007199254740992.0);
}

int Random::below(int n) {
  if (n <= 0) return 0;
  return std::min(n - 1, static_cast<int>(next() * n));
}

// ---------------------------------------------------------------- Trace

void Trace::line(std::string text) {
  if (echo) std::fprintf(stderr, "%s\n", text.c_str());
  if (keep == 0) return;
  if (lines_.size() >= keep) lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(keep / 2));
  lines_.push_back(std::move(text));
}

bool Trace::contains(std::string_view needle) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

// ---------------------------------------------------------------- Runtime

Runtime::Runtime(Services s)
    : services_(std::move(s)), soundPlayer_(nullptr) {
  if (!services_.system) services_.system = std::make_shared<FakeSystemService>();
  if (!services_.sound) services_.sound = std::make_shared<RecordingSoundOutput>();
  if (!services_.measurer) services_.measurer = std::make_shared<FixedTextMeasurer>();
  soundPlayer_ = SoundPlayer(services_.sound.get());
  reseed(services_.seed);
  if (g_current) {
    std::fputs("a second rt::Runtime was made while one exists\n", stderr);
    std::abort();
  }
  g_current = this;
  stage_ = std::make_shared<Stage>();
}

void Runtime::reseed(std::uint64_t seed) {
  random_.reseed(seed);
  // A stream apart from the first one, not a copy of it.
  puzzleRandom_.reseed(seed ^ 0x5deece66dULL);
}

Runtime::~Runtime() {
  // Listeners of the tree may still reach the runtime while it comes down:
  // take the tree apart while everything else stands.
  queue_.clear();
  frameListeners_.clear();
  appHandlers_.clear();
  stage_->removeChildren();
  stage_.reset();
  g_current = nullptr;
}

void Runtime::tick() {
  ++frame_;
  // 1. Input and loader completions queued since the last tick.
  while (!queue_.empty()) {
    auto step = std::move(queue_.front());
    queue_.pop_front();
    step();
  }
  // 2. Timelines of the clips on the stage. Clips made during this phase
  //    start playing on the next tick; clips that a frame script destroyed
  //    or took off the stage are skipped.
  std::vector<Clip*>& playing = playingScratch_;
  playing.clear();
  std::vector<DisplayObject*> stack{stage_.get()};
  while (!stack.empty()) {
    DisplayObject* o = stack.back();
    stack.pop_back();
    Container* c = o->asContainer();
    if (!c) continue;
    if (Clip* clip = o->asClip(); clip && clip->isPlaying() && clip->totalFrames() > 1) playing.push_back(clip);
    const auto& kids = c->children();
    for (std::size_t i = kids.size(); i-- > 0;)
      if (kids[i]->asContainer()) stack.push_back(kids[i].get());
  }
  advancing_ = true;
  destroyedInTick_.clear();
  for (Clip* clip : playing) {
    if (!destroyedInTick_.empty() &&
        std::find(destroyedInTick_.begin(), destroyedInTick_.end(), clip) != destroyedInTick_.end())
      continue;
    if (clip->onStage()) clip->advance();
  }
  advancing_ = false;
  destroyedInTick_.clear();
  // 3. Tweens and timers.
  tweens_.advance(kTickSeconds);
  // 4. Frame listeners; ones added during the tick run from the next one.
  const std::uint32_t last = nextId_;
  std::vector<std::uint32_t> ids;
  ids.reserve(frameListeners_.size());
  for (const auto& l : frameListeners_) ids.push_back(l.id);
  for (std::uint32_t id : ids) {
    if (id >= last) break;
    auto it = std::find_if(frameListeners_.begin(), frameListeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == frameListeners_.end()) continue;
    FrameListener fn = it->fn;
    fn();
  }
}

std::uint32_t Runtime::addFrameListener(FrameListener fn) {
  const std::uint32_t id = nextId_++;
  frameListeners_.push_back({id, std::move(fn)});
  return id;
}

void Runtime::removeFrameListener(std::uint32_t id) {
  std::erase_if(frameListeners_, [id](const Listener& l) { return l.id == id; });
}

void Runtime::queue(std::function<void()> step) { queue_.push_back(std::move(step)); }

void Runtime::queuePointerMove(double sx, double sy) {
  queue([this, sx, sy] { stage_->pointerMove(sx, sy); });
}
void Runtime::queuePointerDown(double sx, double sy) {
  queue([this, sx, sy] { stage_->pointerDown(sx, sy); });
}
void Runtime::queuePointerUp(double sx, double sy) {
  queue([this, sx, sy] { stage_->pointerUp(sx, sy); });
}
void Runtime::queuePointerLeave() {
  queue([this] { stage_->pointerLeave(); });
}
void Runtime::queueTouchBegin(double sx, double sy) {
  queue([this, sx, sy] { stage_->touchBegin(sx, sy); });
}
void Runtime::queueTouchEnd(double sx, double sy) {
  queue([this, sx, sy] { stage_->touchEnd(sx, sy); });
}
void Runtime::queueRightClick(double sx, double sy) {
  queue([this, sx, sy] {
    // With the context menu suppressed the click is answered by a handler
    // that does nothing; otherwise it reaches the objects as a right click.
    if (!contextMenuSuppressed_) stage_->rightClick(sx, sy);
  });
}
void Runtime::queueAppEvent(AppEvent e) {
  queue([this, e] { dispatchApp(e); });
}

std::uint32_t Runtime::addAppHandler(AppHandler fn) {
  const std::uint32_t id = nextId_++;
  appHandlers_.push_back({id, std::move(fn)});
  return id;
}

void Runtime::removeAppHandler(std::uint32_t id) {
  std::erase_if(appHandlers_, [id](const AppListener& l) { return l.id == id; });
}

void Runtime::dispatchApp(AppEvent e) {
  std::vector<AppHandler> fns;
  for (const auto& l : appHandlers_) fns.push_back(l.fn);
  bool consumed = false;
  for (auto& fn : fns) {
    if (fn(e) && e == AppEvent::BackKey) {
      consumed = true;
      break;
    }
  }
  if (e == AppEvent::BackKey && !consumed) ++unconsumedBack_;
}

void Runtime::loadText(const std::string& relPath, TextLoaded done) {
  namespace fs = std::filesystem;
  std::optional<std::string> text;
  const fs::path rel(relPath);
  bool safe = !relPath.empty() && !rel.is_absolute() && relPath.find("://") == std::string::npos;
  for (const auto& part : rel)
    if (part == "..") safe = false;
  if (safe) {
    const auto& folders = library_.packFolders();
    for (auto it = folders.rbegin(); it != folders.rend() && !text; ++it) {
      const std::string p = (fs::path(*it) / rel).string();
      if (fileExists(p)) text = readFile(p);
    }
  }
  // The result arrives on a later tick, as a loader's event would.
  queue([done = std::move(done), text = std::move(text)] { done(text.has_value(), text ? *text : std::string()); });
}

}  // namespace rt
