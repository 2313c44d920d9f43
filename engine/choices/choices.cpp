/*
 * Puts questions to the players and turns the answers, which are indices, back into cards, zones,
 * positions or numbers. The selecting functions build a list of options and hand it, directly or
 * through AskOne, to Ask, which adjusts the limits, settles a forced answer itself and checks what
 * the chooser replies. A prompt waits in the game's selection_hint until that player's next
 * question takes it, so it has to be set just before the question it belongs to. The functions
 * that merely show cards go to the observer and ask nothing.
 */
#include "choices.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>

#include "constant_names.h"
#include "log.h"

namespace engine {
namespace {

using Kind = Question::Kind;

// Picks must be distinct, in range and as many as the question allows. With five options and
// exactly two to take, {3, 3} fails for the repeat and {0, 5} because the last index is 4. A bad
// answer is the chooser's error, hence not a script error.
void RequireValid(const Question& question, const std::vector<int>& picks) {
  const int count = static_cast<int>(picks.size());
  bool valid = count >= question.min && count <= question.max;
  if (valid && count == 1) {
    // Most answers are one pick, which needs no sorted copy to be checked.
    valid = picks[0] >= 0 && picks[0] < question.Count();
  } else if (valid && count > 1) {
    std::vector<int> sorted = picks;
    std::ranges::sort(sorted);
    valid = std::ranges::adjacent_find(sorted) == sorted.end() && sorted.front() >= 0 &&
            sorted.back() < question.Count();
  }
  if (!valid) throw std::logic_error("a Chooser gave an answer that its question does not allow");
}

std::vector<Option> OptionsFor(const Cards& cards, int value = 0) {
  std::vector<Option> options;
  options.reserve(cards.size());
  for (Card card : cards) options.push_back({.card = card, .value = value});
  return options;
}

// The index of one picked option, or -1, as AskOne gives it; the question keeps its options for
// the caller to read the pick in.
int AskOneOf(Question& question) {
  const std::vector<int> picks = Ask(question);
  return picks.empty() ? -1 : picks[0];
}

// The options of a question's names, merged into its own.
std::vector<Option> Merged(const Question& question) {
  // Both lists must be in ascending order. Options 20 and 40 with names 10, 20 and 30 give 10, 20,
  // 30, 40, where 20 is the option itself, with its card, and not a bare name. Question::At has to
  // count in this same order.
  std::vector<Option> all;
  all.reserve(question.options.size() + question.names->size());
  auto next = question.options.begin();
  for (const Passcode code : *question.names) {
    for (; next != question.options.end() && next->value <= code; ++next) all.push_back(*next);
    if (all.empty() || all.back().value != code) all.push_back({.value = code});
  }
  all.insert(all.end(), next, question.options.end());
  return all;
}

// Yes is the first option, so index 0 means yes. The question's text replaces any prompt still
// waiting for the player.
bool AskYesNo(Player player, Card card, StringId question) {
  game().selection_hint[player] = question;
  return AskOne(Kind::YesNo, player, {{.card = card, .value = 1}, {.card = card}}) == 0;
}

}  // namespace

// Changes the question it is given: the names may be merged into the options and the limits
// shrink. The picks are indices into the question as it stands afterwards.
std::vector<int> Ask(Question& question) {
  UnwindIfEnded();
  RequireMayAct("A choice");
  Game& duel = game();
  if (question.names && !duel.chooser.ReadsNamesApart()) {
    question.options = Merged(question);
    question.names = nullptr;
  }
  int offered = question.Count();
  // The maximum is clamped first because the minimum is then held to it. Asking for 3 of 2 cards
  // becomes 2 of 2, so a caller can get fewer picks than it asked for.
  question.max = std::clamp(question.max, 0, offered);
  question.min = std::clamp(question.min, 0, question.max);
  // Taken even if the question turns out to be forced, or the prompt would turn up on the player's
  // next, unrelated question.
  question.prompt = std::exchange(duel.selection_hint[question.player], STRING_NONE);
  // There is nothing to decide when everything must be taken or nothing may be. The answer is then
  // the indices from 0 up to the minimum, though a chooser that asks everything is still consulted
  // if there are options.
  bool forced = question.min == offered || question.max == 0;
  if (forced && (offered == 0 || !duel.chooser.AsksEverything())) {
    std::vector<int> all(question.min);
    std::iota(all.begin(), all.end(), 0);
    return all;
  }
  duel.decisions += !forced;
  std::vector<int> picks = duel.chooser.Choose(question);
  RequireValid(question, picks);
  return picks;
}

// A name that an option also bears counts once: options 20 and 40 with names 10, 20 and 30 make 2
// + 3 - 1 = 4. This relies on the options having distinct values.
int Question::Count() const {
  if (!names) return static_cast<int>(options.size());
  const auto is_named = [&](const Option& option) {
    return std::ranges::binary_search(*names, option.value);
  };
  return static_cast<int>(options.size() + names->size()) -
         static_cast<int>(std::ranges::count_if(options, is_named));
}

// The names below each of `options`, and not yet passed, come before it.
Option Question::At(int index) const {
  // Finds the option without building the merged list. For index 2 among options 20, 40 and names
  // 10, 20, 30: name 10 and option 20 use up two places, leaving 0, and the first name left below
  // 40 is 30.
  if (!names) return options[index];
  auto passed = names->begin();
  for (const Option& option : options) {
    const auto below = std::ranges::lower_bound(passed, names->end(), option.value);
    if (index < below - passed) return {.value = passed[index]};
    index -= static_cast<int>(below - passed);
    // Steps over the name that the option itself bears, so that it is not counted twice.
    passed = below != names->end() && *below == option.value ? below + 1 : below;
    if (index-- == 0) return option;
  }
  return {.value = passed[index]};
}

int AskOne(Kind kind, Player player, std::vector<Option> options, bool optional) {
  // The result is -1 when an optional question is declined, and also when there were no options,
  // since the minimum of 1 is then clamped to 0.
  std::vector<int> picks = Ask({kind, player, std::move(options), optional ? 0 : 1, 1});
  return picks.empty() ? -1 : picks[0];
}

int AskWay(Player player, Card card, const Effects& effects) {
  // Returns before Ask, so a single effect leaves a waiting prompt untouched.
  if (effects.size() == 1) return 0;
  std::vector<Option> options;
  options.reserve(effects.size());
  for (Effect effect : effects) {
    options.push_back({card, effect, effect ? effect->description : STRING_NONE});
  }
  return AskOne(Question::Kind::Option, player, std::move(options));
}

Zones AskZone(Player player, Card card, Zones zones) {
  Question question{Kind::Zone, player};
  question.options.reserve(std::popcount(zones));
  for (; zones != 0; zones &= zones - 1) {
    // Takes the lowest set bit, which the loop then clears: zones 0b1010 are offered as 2 and then
    // 8. With no zones the answer is 0.
    question.options.push_back({.card = card, .value = zones & -zones});
  }
  const int pick = AskOneOf(question);
  return pick < 0 ? 0 : static_cast<Zones>(question.options[pick].value);
}

Cards AskOrder(Player player, Cards cards) {
  // Each round asks which of the remaining cards comes next; the last one needs no question.
  for (auto next = cards.begin(); cards.end() - next > 1; ++next) {
    int pick = AskOne(Kind::Order, player, OptionsFor({next, cards.end()}));
    // Brings the pick to the front and keeps the others in order: picking index 2 of A B C D gives
    // C A B D.
    std::rotate(next, next + pick, next + pick + 1);
  }
  return cards;
}

}  // namespace engine

using namespace engine;

// Without a maximum exactly `min` cards are asked for, or all of them if the group is smaller.
Group Group::Select(Player player, int min, std::optional<int> max) const {
  Cards offered = cards(), chosen;
  for (int pick : Ask({Kind::Cards, player, OptionsFor(offered), min, max.value_or(min)})) {
    chosen.push_back(offered[pick]);
  }
  return Group(std::move(chosen));
}

Group Group::FilterSelect(Player player, const ::Filter& filter, int min,
                          std::optional<int> max) const {
  return Filter(filter).Select(player, min, max);
}

Group Group::RandomSelect(Player, int count) const {
  RequireMayAct("RandomSelect");
  // Shuffles a copy, leaving the group as it was, and keeps the first cards. A negative count
  // gives none and one too large gives all.
  Cards chosen = cards();
  game().random.Shuffle(chosen);
  chosen.resize(std::clamp(count, 0, size()));
  return Group(std::move(chosen));
}

// Makes one step of a selection: the card returned is to be added if it was not in `selected`, or
// taken out if it was. Value 1 marks the latter for the chooser. An empty Card means that the
// player stopped.
Card Group::SelectUnselect(const Group& selected, Player player, bool may_stop) const {
  std::vector<Option> options = OptionsFor((*this - selected).cards());
  for (Card card : selected) options.push_back({.card = card, .value = 1});
  int pick = AskOne(Kind::Toggle, player, options, may_stop);
  return pick < 0 ? Card() : options[pick].card;
}

Group Duel::SelectMatchingCard(Player chooser, const Query& query, int min,
                               std::optional<int> max) {
  Group offered = GetMatchingGroup(query);
  Group chosen = offered.Select(chooser, min, max);
  // All the matching Deck cards were offered to the chooser, so all of them count as seen and not
  // just the chosen ones.
  NoteSeen(offered.Filter([](Card card) { return card->place.location == LOCATION_DECK; }));
  return chosen;
}

void Duel::Hint(HintKind kind, Player player, Number value) {
  if (kind == HINT_SELECTMSG) game().selection_hint[player] = value.As<StringId>();
  game().observer.Hinted(kind, player, value);
}

void Duel::HintSelection(const Group& cards) {
  if (cards.empty()) return;
  Log(cards, " is pointed out");
  game().observer.Shown(PLAYER_ALL, cards);
}

void Duel::ConfirmCards(Player viewer, const Group& cards) {
  RequireMayAct("ConfirmCards");
  if (cards.empty()) return;
  Log(viewer, " is shown ", cards);
  game().observer.Shown(viewer, cards);
  // Showing some of a Deck's cards, its top or bottom for instance, does not give its order away.
  // Whether the cards take in the whole of a player's Deck is worked out once for each.
  PerPlayer<std::optional<bool>> whole_deck;
  // Cards outside the Deck pass at once. Three cards off the top of a Deck of forty are not noted
  // as seen, but they still reach NoteShown below.
  NoteSeen(cards.Filter([&](Card card) {
    if (!card.IsLocation(LOCATION_DECK)) return true;
    const Player player = card->place.controler;
    std::optional<bool>& whole = whole_deck[player];
    if (!whole) {
      whole = std::ranges::all_of(game().players[player].deck,
                                  [&cards](Card in_deck) { return cards.IsContains(in_deck); });
    }
    return *whole;
  }));
  NoteShown(cards);
}

// Nothing is shuffled afterwards, so the cards are shown by passcode rather than as they lie.
void Duel::GoatConfirm(Player searcher, Location places) {
  RequireMayAct("GoatConfirm");
  Cards cards = GetFieldGroup(searcher, places).cards();
  if (cards.empty()) return;
  std::ranges::stable_sort(cards, {}, &Card::GetOriginalCode);
  const Group shown(std::move(cards));
  Log(searcher.Opponent(), " is shown ", shown);
  game().observer.Shown(searcher.Opponent(), shown);
}

bool Duel::SelectYesNo(Player player, StringId question) { return AskYesNo(player, {}, question); }

bool Duel::SelectEffectYesNo(Player player, Card card, StringId question) {
  return AskYesNo(player, card, question);
}

// Returns the index from 0, and tells the opponent's side which text was chosen, even if there was
// just one.
int Duel::SelectOption(Player player, const std::vector<StringId>& options) {
  if (options.empty()) ThrowScriptError("SelectOption is given no options");
  std::vector<Option> offered;
  for (StringId text : options) offered.push_back({.value = text});
  int pick = AskOne(Kind::Option, player, std::move(offered));
  if (game().logging) Log(player, " chooses option ", NameOf(options[pick]));
  Hint(HINT_OPSELECTED, player.Opponent(), options[pick]);
  return pick;
}

// Returns the number of the choice in the full list, counted from 1, or 0 if none is available. If
// only the second and third are available, `numbers` is {2, 3}, and picking index 1 gives 3.
int Duel::SelectEffect(Player player, const std::vector<EffectChoice>& choices) {
  std::vector<StringId> texts;
  std::vector<int> numbers;
  for (int i = 0; i < std::ssize(choices); ++i) {
    if (!choices[i].available) continue;
    texts.push_back(choices[i].description);
    numbers.push_back(i + 1);
  }
  return texts.empty() ? 0 : numbers[SelectOption(player, texts)];
}

Position Duel::SelectPosition(Player player, Card card, Position allowed) {
  Question question{Kind::Position, player};
  question.options.reserve(4);  // room for each position
  for (Position position :
       {POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE, POS_FACEDOWN_DEFENSE, POS_FACEDOWN_ATTACK}) {
    // The options follow the fixed order above, whatever the mask, and the chosen option's value
    // is the position itself.
    if (allowed & position) question.options.push_back({.card = card, .value = position});
  }
  if (question.options.empty()) ThrowScriptError("SelectPosition is given no position");
  return static_cast<Position>(question.options[AskOneOf(question)].value);
}

bool Duel::AskAny(StringId question) {
  // The opponent is asked only if the turn player says no.
  return SelectYesNo(GetTurnPlayer(), question) ||
         SelectYesNo(GetTurnPlayer().Opponent(), question);
}

bool Duel::AskEveryone(StringId question) {
  // Here a no from the turn player settles it, and the opponent is not asked.
  return SelectYesNo(GetTurnPlayer(), question) &&
         SelectYesNo(GetTurnPlayer().Opponent(), question);
}
