/*
 * Turns each animal's written score into animation clips for a loop of song. A line of signs
 * becomes timed notes, and from these come the clips for the eyes and mouth, while the dance is
 * made from the part's beats and lean. The three clips of a variant share one state name and go
 * into the three song layers after the reactions, each with its own time parameter. The layers are
 * built once, on first use.
 */
#include <algorithm>

#include "board_view/blocks/block_motions.h"
#include "board_view/blocks/value_index.h"

namespace wc {
namespace {

using enum Ease;
using enum Property;

// How one animal performs a loop of sixteen beats. Its line has a sign for each half beat: 'o' begins a note, '-' holds
// it and '.' is a rest.
struct Part {
  // 32 signs fill the loop of 8 seconds. A '-' must follow an 'o' or another '-', as it stretches
  // the latest note, and a line that is played needs at least one 'o', since Mouth reads the first
  // note.
  std::string_view lineA;
  std::string_view lineB;  // the funky one, off the beat
  // Variant B bobs on every beat instead.
  int beatsPerBob;
  int beatsPerSway;  // from one side to the other
  float lean;        // degrees
};

// By value index. The low values fill the board, so they sing least, and take turns.
constexpr Part kParts[kValueSlotCount]{
    {"o.o.o-..........o.o.o-..........", "o..o..o-........o..o..o-........", 1, 2, 4},
    {"........o--.o-..........o--.o--.", "........o-.o-.o.........o-.o-.o.", 2, 2, -5},
    {"....o-.o-...........o-.o-.o-....", "..o..o-...o..o-.................", 1, 1, 3},
    {"o-----..........o--.o--.........", "................o-.o-.o---......", 2, 4, -4},
    {"..........o.o.o---........o.o---", ".o.o-....o.o-............o.o.o--", 1, 2, -6},
    {"o--.o--.................o-----..", "....o--.....o--.....o--.........", 2, 1, 4},
    {"......o.o.o.o--.......o.o.o--...", "o.o..o.o-...............o.o..o--", 1, 4, 6},
    {"o-o-o---........o-o-o-o---......", "...o-o-o--.........o-o-o-.o--...", 1, 2, 5},
    {"............o.o.o.o-........o.o.", ".o.o.o-..........o.o.o-...o.o...", 1, 1, -4},
    {"o------.........o------.o---....", "o---..o---......o---..o-----....", 2, 4, 5},
    {"....o---o-----......o-o-o------.", "......o-o---..o-......o-o------.", 2, 2, -6},
    {"o-.o-.o-----....o-.o-.o-------..", "o-.o----...o-.o-----....o-----..", 2, 4, -5},
    {},
    {},
    {"o-o-o-o-----....o-o-o-o-o-----..", ".o-o-.o-----.....o-o-.o-o-----..", 1, 2, 6},
    {"o-------..o-o-o-------..o-----..", "o--o--o-------..o--o--o-------..", 2, 2, -6},
};

// Half a second, which makes a step 0.25 seconds.
constexpr float kBeat = kSongSeconds / 16;
constexpr float kStepSeconds = kBeat / 2;
constexpr float kBreath = 0.07f;  // between two notes

constexpr char kHead[] = "art/figure/head";
constexpr char kBody[] = "art/figure/body";

struct Note {
  float from, to;
};

std::vector<Note> NotesOf(std::string_view line) {
  std::vector<Note> notes;
  for (std::size_t step = 0; step < line.size(); ++step) {
    // The end is set by the next line, which runs for 'o' too. The offset keeps a note at step 0
    // later than the tracks' own first key at 0.
    if (line[step] == 'o') notes.push_back({step * kStepSeconds + 0.001f, 0});
    // `o.o-` gives notes from 0.001 to 0.24 and from 0.501 to 0.93.
    if (line[step] != '.') notes.back().to = (step + 1) * kStepSeconds - (line[step] == '-' ? kBreath : 0.01f);
  }
  return notes;
}

// Notes with only a short rest between them, joined.
std::vector<Note> PhrasesOf(const std::vector<Note>& notes) {
  std::vector<Note> phrases;
  for (const Note& note : notes) {
    // The limit is 0.75 seconds: two '.' between notes leave a little over half a second and join
    // them, while three leave more than the limit and split them.
    if (phrases.empty() || note.from - phrases.back().to > 1.5f * kBeat) phrases.push_back(note);
    phrases.back().to = note.to;
  }
  return phrases;
}

// Shows a picture only during the spans, or only outside them.
Track Switched(std::string path, const std::vector<Note>& spans, bool showsDuring) {
  const float during = showsDuring ? 1 : 0;
  Track track{std::move(path), kAlpha, {{0, 1 - during}}};
  for (const Note& span : spans) {
    track.keys.push_back({span.from, during, kStep});
    track.keys.push_back({span.to, 1 - during, kStep});
  }
  return track;
}

// Drops onto each beat and floats up from it.
Track Bobbing(const char* path, Property property, float onBeat, float between, float period, float length) {
  Track track{path, property, {{0, onBeat}}};
  // With a period of 0.5 the part is at `between` at 0.3 and back at `onBeat` at 0.5. The length
  // must be a whole number of periods, or the last keys would pass its end.
  for (float time = 0; time < length; time += period) {
    track.keys.push_back({time + 0.6f * period, between});
    track.keys.push_back({time + period, onBeat, kInQuad});
  }
  return track;
}

AnimationState Dance(const Part& part, bool isVariantB) {
  // The clip is one sway there and one back: 2 beats a sway give 2 seconds, a quarter of the song.
  const float sway = part.beatsPerSway * kBeat, length = 2 * sway;
  const float bob = (isVariantB ? 1 : part.beatsPerBob) * kBeat;
  AnimationState dance{.length = length,
                       .tracks = {Bobbing(kHead, kY, -4, 1, bob, length),
                                  Bobbing(kBody, kScaleY, 0.97f, 1, bob, length),
                                  Bobbing(kBody, kScaleX, 1.02f, 1, bob, length),
                                  {kHead, kRotation, {{0, part.lean}, {sway, -part.lean}, {length, part.lean}}}}};
  // The second variant slides the head from side to side as well.
  const float slide = part.lean * 0.7f;
  if (isVariantB) dance.tracks.push_back({kHead, kX, {{0, slide}, {sway, -slide}, {length, slide}}});
  return dance;
}

// Closed with pleasure through each phrase, and for one blink in the first long rest.
AnimationState Eyes(const std::vector<Note>& notes) {
  std::vector<Note> closed = PhrasesOf(notes);
  // Finds a rest of more than 1.5 seconds between two phrases; the rest after the last phrase is
  // not looked at.
  const auto beforeRest = std::ranges::adjacent_find(closed, [](Note a, Note b) { return b.from - a.to > 3 * kBeat; });
  if (beforeRest != closed.end()) {
    const float middle = (beforeRest->to + beforeRest[1].from) / 2;
    // Put in between the two phrases, so the spans stay in order of time. `middle` is worked out
    // first, as the insertion invalidates the iterator.
    closed.insert(beforeRest + 1, {middle, middle + 0.11f});
  }
  return {.length = kSongSeconds,
          .tracks = {Switched("art/figure/head/eyes/open", closed, false),
                     Switched("art/figure/head/eyes/closed", closed, true)}};
}

AnimationState Mouth(const std::vector<Note>& notes) {
  constexpr char kOpen[] = "art/figure/head/mouth/open";
  constexpr char kNote[] = "art/figure/tune/note";
  Track swell{kOpen, kScale, {{0, 1}}};
  for (const Note& note : notes) {
    swell.keys.insert(swell.keys.end(), {{note.from, 0.92f}, {note.from + 0.08f, 1.1f, kOutQuad}, {note.to, 1}});
  }
  // Only the first note of the loop sends up the drawn note, which rises 62 units in 1.25 seconds.
  const float from = notes.front().from, to = from + 2.5f * kBeat;
  return {.length = kSongSeconds,
          .tracks = {Switched("art/figure/head/mouth/shut", notes, false),
                     Switched(kOpen, notes, true),
                     swell,
                     {kNote, kAlpha, {{0, 0}, {from, 0}, {from + 0.15f, 1}, {to - 0.4f, 1}, {to, 0}}},
                     {kNote, kY, {{from, 0}, {to, 62, kOutQuad}}},
                     {kNote, kRotation, {{from, -18}, {(from + to) / 2, 12}, {to, -10}}}}};
}

void AddPart(AnimationLayers& layers, const Part& part, bool isVariantB, const std::string& name) {
  const std::vector<Note> notes = NotesOf(isVariantB ? part.lineB : part.lineA);
  // In the order of kSongLayers, whose indexes 1 to 3 pick a clip as index - 1.
  AnimationState clips[]{Dance(part, isVariantB), Eyes(notes), Mouth(notes)};
  for (const SongLayer& layer : kSongLayers) {
    AnimationState& clip = layers[layer.index].states.emplace_back(std::move(clips[layer.index - 1]));
    clip.name = name;
    clip.timeParameter = layer.parameter;
  }
}

AnimationLayers MakeLayers() {
  AnimationLayers layers{ReactionLayer()};
  layers.resize(1 + kSongLayers.size(), {.states = {{.name = "rest", .length = kSongSeconds}}});
  for (int slot = 0; slot < kValueSlotCount; ++slot) {
    // Obstacles get no song states. The empty rows of kParts must belong to such slots, as Mouth
    // can't work without a note.
    if (IsObstacleSlot(slot)) continue;
    for (bool isVariantB : {false, true}) AddPart(layers, kParts[slot], isVariantB, SongStateName(isVariantB, slot));
  }
  return layers;
}

}  // namespace

std::string SongStateName(bool isVariantB, int slot) {
  // MakeLayers skips obstacle slots, so they get the name of slot 0 instead of one that has no
  // state.
  return (isVariantB ? "B" : "A") + std::to_string(kSlotValues[IsObstacleSlot(slot) ? 0 : slot]);
}

const AnimationLayers& BlockAnimation() {
  static const AnimationLayers layers = MakeLayers();
  return layers;
}

}  // namespace wc
