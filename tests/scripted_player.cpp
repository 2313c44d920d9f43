/*
 * Answers the engine's questions from a queue of scripted steps, and throws OffScript when the
 * game and the script disagree. With a script, Choose first checks what is on offer, then looks
 * for an answer in the front of the queue, falls back on a standing answer that needs no step, and
 * at last checks what the answer places on the chain. An answering step that does not fit stays in
 * front, for a later question or for the failure message. Throughout, an empty optional means "no
 * answer", while an optional that holds an empty vector means "nothing chosen". Without a script,
 * just the standing answers apply.
 */
#include "scripted_player.h"

#include <algorithm>
#include <numeric>

#include "constant_names.h"
#include "log.h"

using engine::Describe;
using engine::Option;
using engine::Question;
using Asked = Question::Kind;
using Step = ScriptStep::Kind;

namespace {

// The question as failure messages show it. kKinds is indexed by the number of the kind, so its
// entries must keep the order of Question::Kind.
std::string Text(const Question& question) {
  constexpr const char* kKinds[] = {"a command",        "a response", "an optional trigger",
                                    "an order",         "cards",      "cards one by one",
                                    "an attack target", "yes or no",  "an option",
                                    "a position",       "a zone",     "zones",
                                    "a value"};
  std::string text = Describe(question.player) + " is asked for " +
                     kKinds[static_cast<int>(question.kind)] + " (" + Describe(question.min) +
                     " to " + Describe(question.max) + ", " + engine::NameOf(question.prompt) +
                     "):";
  // Long offers are cut after 20 options to keep the message readable.
  for (std::size_t i = 0; i < std::min<std::size_t>(question.options.size(), 20); ++i) {
    const Option& option = question.options[i];
    text += " [" +
            (option.effect ? Describe(option.effect)
             : option.card ? Describe(option.card)
                           : std::to_string(option.value)) +
            "]";
  }
  return text;
}

// Returns indices in the order of the options, so the first index is the earliest match. The test
// gets the element itself, not a copy: Matching works out an index from its address.
template <class Test>
std::vector<int> Where(const Question& question, Test test) {
  std::vector<int> found;
  for (int i = 0; i < std::ssize(question.options); ++i) {
    if (test(question.options[i])) found.push_back(i);
  }
  return found;
}

std::vector<int> FirstOnes(int count) {
  std::vector<int> picks(count);
  std::iota(picks.begin(), picks.end(), 0);
  return picks;
}

bool Fits(const Question& question, const std::vector<int>& picks) {
  return std::ssize(picks) >= question.min && std::ssize(picks) <= question.max;
}

// In a Toggle question, value 0 marks a card that can still be added; any other value marks one
// that is already chosen.
bool IsAddition(const Option& option) { return option.value == 0; }

// The answer that needs no script, if there is one.
std::optional<std::vector<int>> Standing(const Question& question) {
  // With as many options as must be picked, or with no pick allowed, there is nothing to decide.
  if (question.min == std::ssize(question.options) || question.max == 0) {
    return FirstOnes(question.min);
  }
  switch (question.kind) {
    case Asked::Response:
    case Asked::Order:
    case Asked::Position:
    case Asked::Zone:
      // With a minimum of 0 this is an empty answer, which passes on a response; with a minimum of
      // 1 it is the first option.
      return FirstOnes(question.min);
    case Asked::Toggle:
      // If two cards can be added and two are still required, both are returned. With no additions
      // and a minimum of 0, the answer is empty, which ends the selection.
      if (auto additions = Where(question, IsAddition); std::ssize(additions) == question.min) {
        return additions;
      }
      return {};
    default:
      return {};
  }
}

bool IsActivation(Asked kind) { return kind == Asked::Response || kind == Asked::Trigger; }

}  // namespace

std::string ScriptStep::Text() const {
  // Indexed by ScriptStep::Kind: a new kind needs its name at the same place here. OptionAt and
  // Option share a name.
  constexpr const char* kNames[] = {
      "Choose",    "ChooseAny",  "Yes or No",        "Option",      "Option",
      "Announce",  "InPosition", "InZone",           "ChooseZones", "First",
      "Respond",   "Trigger",    "Decline",          "Forced",      "Offering",
      "Meanwhile", "Inspect",    "NoLongerOffering", "AtMost"};
  std::string text = std::string(kNames[static_cast<int>(kind)]) + "(" +
                     (cards.empty() ? std::to_string(value) : Describe(cards)) + ")";
  return player.IsReal() ? text + " by " + Describe(player) : text;
}

bool ScriptStep::NamesAnEffect() const {
  switch (kind) {
    case Step::First:
    case Step::Respond:
    case Step::Trigger:
    case Step::Decline:
    case Step::Forced:
    case Step::Meanwhile:
    case Step::Inspect:
      return true;
    default:
      return false;
  }
}

bool IsMeant(const Option& option, Card card, const Which& which) {
  // The option's own card counts first; the handler of its effect is asked only when the option
  // has no card.
  if ((option.card || !option.effect ? option.card : option.effect.GetHandler()) != card) {
    return false;
  }
  // An effect given outright decides alone, whatever n says.
  if (which.effect) return option.effect == which.effect;
  if (which.n == Which::kOnly) return true;
  StringId text = option.effect ? option.effect.GetDescription() : STRING_NONE;
  // A description above 0xffff is told apart by its low byte: 0x1230002 answers to n == 2. A
  // description up to 0xffff answers to kStandard.
  return which.n == (text > 0xffff ? text & 0xff : Which::kStandard);
}

int FindMeant(const std::vector<Option>& options, Card card, const Which& which) {
  int found = -1;
  for (int i = 0; i < std::ssize(options); ++i) {
    if (!IsMeant(options[i], card, which)) continue;
    if (found < 0) found = i;
    Effect first = options[found].effect, other = options[i].effect;
    // Matches that share an effect or a description are interchangeable, and the first is
    // returned. If they differ, picking one would hide an ambiguity in the script.
    if (first != other && (!first || !other || first.GetDescription() != other.GetDescription())) {
      throw OffScript{"several effects of " + Describe(card) + " are on offer: say which"};
    }
  }
  return found;
}

std::vector<int> ScriptedPlayer::Choose(const Question& question) {
  // Set before any step is looked at, since Next compares a step's player with it. It keeps its
  // value after the answer, so a Take between questions is still matched against the player asked
  // last.
  asked_ = question.player;
  if (script) {
    // A selection ends by itself when nothing is left to decide.
    if (ScriptStep* step = Next(Step::Choose);
        step && step->begun && question.kind != Asked::Toggle) {
      script->steps.pop_front();
    }
    // Comes before Scripted because Offering and AtMost stand in front of the step that answers
    // the question.
    CheckOffer(question);
    // A finished selection must not make a later, unrelated one end early.
    if (question.kind != Asked::Toggle) selection_done_ = false;
    // What the answer places is placed before any NoLongerOffering that the answer reaches.
    Group barred = script->never_offered.Clone();
    Picks picks = Scripted(question);
    if (!picks) picks = Standing(question);
    if (picks) {
      CheckPlaced(question, *picks, barred);
      return *picks;
    }
  }
  // Reached with an answer only when there is no script: with one, Standing has already found
  // nothing above.
  if (Picks picks = Standing(question)) return *picks;
  bool has_step = script && !script->steps.empty();
  OffScript failure{Text(question) + ", but the script " +
                    (has_step ? "goes on with " + script->steps.front().Text() : "has ended")};
  if (script) throw failure;
  // Without a script there is no play to end, so the failure is recorded and the game goes on with
  // the first options.
  ADD_FAILURE() << failure.why;
  return FirstOnes(question.min);
}

// The activation that the answer picks is the one chosen. A forced effect is placed unasked: it
// fails the play if its card must not be activated.
void ScriptedPlayer::CheckPlaced(const Question& question, const std::vector<int>& picks,
                                 const Group& barred) {
  // An Order question may sort plain cards, which activates nothing; its first option tells which
  // sort it is, so it must have one.
  bool places =
      IsActivation(question.kind) || (question.kind == Asked::Order && question.options[0].effect);
  if (!places || picks.empty()) return;
  const Option& picked = question.options[picks[0]];
  // Remembered until CheckActivated compares it with the effect that is really activated.
  chosen = picked.effect;
  // Responses and triggers of barred cards have already failed in CheckOffer, so only Order is
  // left to check here.
  if (question.kind == Asked::Order && barred.IsContains(picked.card)) {
    throw OffScript{Describe(picked.effect) + " is placed on the chain, asked nothing, though " +
                    Barred(picked.card)};
  }
}

void ScriptedPlayer::CheckActivated(Effect effect) {
  // The exchange forgets the chosen effect whether or not it matches, so one choice excuses one
  // activation.
  if (!script || std::exchange(chosen, Effect()) == effect) return;
  if (Card card = effect.GetHandler(); card && script->never_offered.IsContains(card)) {
    throw OffScript{Describe(effect) + " is activated, though " + Barred(card)};
  }
}

std::string ScriptedPlayer::Barred(Card card) const {
  return (script->no_longer_offered.IsContains(card) ? "NoLongerOffering(" : "NeverOffering(") +
         Describe(card) + ") says that it never is";
}

// The steps before them are used: their cards are offered nothing from now on.
void ScriptedPlayer::TakeNoLongerOffered() {
  // Loops because several such steps may follow one another. never_offered does the barring;
  // no_longer_offered only tells Barred which wording to use.
  while (script && !script->steps.empty() && script->steps.front().kind == Step::NoLongerOffering) {
    script->never_offered.Merge(script->steps.front().cards);
    script->no_longer_offered.Merge(script->steps.front().cards);
    script->steps.pop_front();
  }
}

// Looks at the front step without using it up. The pointer is into the queue, so it must not be
// used after that step is popped.
ScriptStep* ScriptedPlayer::Next(Step kind) {
  TakeNoLongerOffered();
  bool is_next = script && !script->steps.empty() && script->steps.front().kind == kind &&
                 Answers(script->steps.front());
  return is_next ? &script->steps.front() : nullptr;
}

// A step that names its player answers only that player's questions.
bool ScriptedPlayer::Answers(const ScriptStep& step) const {
  return !step.player.IsReal() || !asked_.IsReal() || step.player == asked_;
}

std::optional<ScriptStep> ScriptedPlayer::Take(Step kind) {
  if (!Next(kind)) return {};
  // Copied before the pop, which destroys the original.
  ScriptStep step = script->steps.front();
  script->steps.pop_front();
  return step;
}

void ScriptedPlayer::CheckOffer(const Question& question) {
  Group offered;
  for (const Option& option : question.options) offered.AddCard(option.card);
  if (IsActivation(question.kind)) {
    // Recorded before the checks below, so even an offer that fails the play is kept.
    script->offered.insert(script->offered.end(), question.options.begin(), question.options.end());
    if (!(offered & script->never_offered).empty()) {
      throw OffScript{Text(question) + ", though " + Describe(script->never_offered) +
                      " must not be"};
    }
  }
  if (IsActivation(question.kind) ||
      (question.kind == Asked::Order && question.options[0].effect)) {
    // Looks at all the remaining steps, not just the front one: a card held back by a later step
    // must not be offered earlier either.
    for (const ScriptStep& step : script->steps) {
      if (!(offered & step.not_yet).empty() && !UsesNow(question, step)) {
        throw OffScript{Text(question) + ", though " + Describe(step.not_yet) +
                        " must not be before " + step.Text()};
      }
    }
  }
  bool of_cards = question.kind == Asked::Cards || question.kind == Asked::Toggle ||
                  question.kind == Asked::AttackTarget;
  // A selection made one card at a time is under way once a card is chosen. When the Choose is
  // used and the selection may end, the question is whether to end it, which no Offering is
  // about; while it must go on, an Offering names the cards that it offers to add.
  bool under_way =
      question.kind == Asked::Toggle && !std::ranges::all_of(question.options, IsAddition);
  if (!of_cards || (under_way && selection_done_ && question.min == 0)) return;
  if (under_way) {
    // Cards already chosen are left out: with A chosen and B and C still to add, Offering must
    // name exactly B and C.
    offered = Group();
    for (int i : Where(question, IsAddition)) offered.AddCard(question.options[i].card);
  }
  // The comparison is exact, so a missing card fails as much as an extra one. For one question,
  // Offering must stand before AtMost in the script, since it is looked for first.
  if (auto step = Take(Step::Offering); step && !step->cards.Equal(offered)) {
    throw OffScript{Text(question) + ", not " + step->Text()};
  }
  // A selection made one card at a time does not say how many it lets be chosen: AtMost waits for
  // one asked at once.
  if (question.kind != Asked::Cards) return;
  if (auto step = Take(Step::AtMost); step && question.max != step->value) {
    throw OffScript{Text(question) + ", not " + step->Text()};
  }
}

// The step answers this very question, so what it waits for is offered only as it is used. Only
// declines of cards on offer, which this answer uses too, may come before it.
bool ScriptedPlayer::UsesNow(const Question& question, const ScriptStep& step) const {
  // Follows the path that Activation takes through the script, so the two must change together. An
  // Order question never counts as using the step.
  for (const ScriptStep& earlier : script->steps) {
    if (&earlier == &step) break;
    if (earlier.kind != Step::Decline || question.min > 0 ||
        FindMeant(question.options, earlier.cards.GetFirst(), earlier.which) < 0) {
      return false;
    }
  }
  Step kind = question.kind == Asked::Trigger ? Step::Trigger : Step::Respond;
  // The moment may run here and again in Activation for the same question, so it must bear being
  // called twice.
  return IsActivation(question.kind) && step.kind == kind && Answers(step) &&
         (!step.moment || step.moment()) &&
         FindMeant(question.options, step.cards.GetFirst(), step.which) >= 0;
}

ScriptedPlayer::Picks ScriptedPlayer::Scripted(const Question& question) {
  switch (question.kind) {
    case Asked::Command:
      // No step answers a command: unless Standing can, the play has left its script.
      return {};
    case Asked::Response:
    case Asked::Trigger:
      return Activation(question);
    case Asked::Order:
      if (Picks picks = Matching(question, Step::First)) return picks;
      if (Picks picks = Forced(question)) return picks;
      // Without this check Standing would accept the offered order, and the mistaken step would
      // surface only at some later question.
      if (question.options[0].effect) WrongActivation(question);
      return {};
    case Asked::Cards:
      return Selection(question);
    case Asked::Toggle:
      return Toggle(question);
    case Asked::AttackTarget:
      return AttackTarget(question);
    case Asked::YesNo:
      return Matching(question, Step::YesNo);
    case Asked::Option:
      // OptionAt picks by position in the list, Option by the value that the option carries.
      if (Picks picks = Matching(question, Step::OptionAt)) return picks;
      return Matching(question, Step::Option);
    case Asked::Position:
      return Matching(question, Step::Position);
    case Asked::Zone:
      return Matching(question, Step::Zone);
    case Asked::ZoneChoice:
      if (Picks picks = Matching(question, Step::Zone)) return picks;
      return Matching(question, Step::Zones);
    case Asked::Value:
      return Matching(question, Step::Announce);
  }
  return {};
}

// The options that the next step names, when it is of that kind and they answer the question.
ScriptedPlayer::Picks ScriptedPlayer::Matching(const Question& question, Step kind) {
  ScriptStep* step = Next(kind);
  if (!step) return {};
  // An ordering of cards, such as the top of a Deck, is the answerer's, as any other choice is.
  bool orders_cards = kind == Step::First && !question.options[0].effect;
  if (orders_cards && !step->player.IsReal() && asked_.IsReal() && step->answerer != asked_)
    return {};
  std::vector<int> picks = Where(question, [&](const Option& option) {
    if (kind == Step::First) return IsMeant(option, step->cards.GetFirst(), step->which);
    if (kind == Step::OptionAt) return &option - question.options.data() == step->value;
    // The mask repeats the zone's bit in four bytes: value 2 gives 0x04040404, which an option of
    // value 0x400 matches.
    if (kind == Step::Zone) return (option.value & (0x01010101LL << step->value)) != 0;
    // Where several may be picked, the value is a set of bits: 5 picks the options of value 1 and
    // 4, but not 2.
    if (kind == Step::Zones || question.max > 1) return (option.value & step->value) != 0;
    return option.value == step->value;
  });
  if (question.max == 1 && picks.size() > 1) picks.resize(1);
  // The step is popped only after the picks are known to fit; otherwise it stays for the failure
  // message.
  if (picks.empty() || !Fits(question, picks)) return {};
  script->steps.pop_front();
  return picks;
}

ScriptedPlayer::Picks ScriptedPlayer::Activation(const Question& question) {
  while (ScriptStep* step = Next(Step::Decline)) {
    if (question.min > 0 || FindMeant(question.options, step->cards.GetFirst(), step->which) < 0)
      break;
    // Remembered by card for the rest of the script, so later offers of that card are passed on
    // without another Decline.
    script->declined.Merge(step->cards);
    script->steps.pop_front();
  }
  Step kind = question.kind == Asked::Trigger ? Step::Trigger : Step::Respond;
  // A step whose moment has not come keeps waiting in front, and the question is answered as if it
  // were not there.
  if (ScriptStep* step = Next(kind); step && (!step->moment || step->moment())) {
    if (int pick = FindMeant(question.options, step->cards.GetFirst(), step->which); pick >= 0) {
      script->steps.pop_front();
      return std::vector{pick};
    }
  }
  WrongActivation(question);
  auto is_declined = [this](const Option& option) {
    return script->declined.IsContains(option.card);
  };
  // Passes only if every option is declined. If a trigger question offers A and B and just A is
  // declined, there is no answer here, and Standing has none for an optional trigger, so the play
  // fails.
  if (question.min > 0 || !std::ranges::all_of(question.options, is_declined)) return {};
  return std::vector<int>();
}

// Fails a script that activates a forced effect as if it were optional, or an optional trigger as
// a response. (A card offered as a response may still have a trigger to come.)
void ScriptedPlayer::WrongActivation(const Question& question) {
  Step wrong = question.kind == Asked::Order ? Step::Trigger : Step::Respond;
  // For an Order both Respond and Trigger are mistakes, so both are tried; for a trigger question
  // both lookups are for Respond.
  ScriptStep* step = Next(question.kind == Asked::Order ? Step::Respond : wrong);
  if (!step) step = Next(wrong);
  if (question.kind == Asked::Response || !step ||
      FindMeant(question.options, step->cards.GetFirst(), step->which) < 0) {
    return;
  }
  throw OffScript{Text(question) + ", but the script goes on with " + step->Text() +
                  (question.kind == Asked::Order
                       ? ": that effect is forced and needs no answer, or Forced"
                       : ": an optional trigger needs Trigger")};
}

// A forced effect that the script expects goes on the chain, before any other that waits with it.
ScriptedPlayer::Picks ScriptedPlayer::Forced(const Question& question) {
  ScriptStep* step = Next(Step::Forced);
  if (!step || !question.options[0].effect) return {};
  int pick = FindMeant(question.options, step->cards.GetFirst(), step->which);
  // The expected effect is not among these, so the step waits for a later question.
  if (pick < 0) return {};
  script->steps.pop_front();
  return std::vector{pick};
}

ScriptedPlayer::Picks ScriptedPlayer::Selection(const Question& question) {
  std::vector<int> picks;
  if (ScriptStep* any = Next(Step::ChooseAny)) {
    if (any->value > std::ssize(question.options)) return {};
    picks = FirstOnes(static_cast<int>(any->value));
  } else if (ScriptStep* step = Next(Step::Choose)) {
    for (Card card : step->cards) {
      std::vector<int> found =
          Where(question, [card](auto& option) { return option.card == card; });
      // One missing card voids the whole answer: a partial selection would hide that the card was
      // not on offer.
      if (found.empty()) return {};
      picks.push_back(found[0]);
    }
  } else {
    return {};
  }
  if (!Fits(question, picks)) return {};
  script->steps.pop_front();
  return picks;
}

// Gives at most one card per answer and keeps its progress in the step itself. Choose of A and B
// picks A and leaves B; the next question picks B and pops the step; a third one, if it may end,
// gets an empty answer.
ScriptedPlayer::Picks ScriptedPlayer::Toggle(const Question& question) {
  bool under_way = !std::ranges::all_of(question.options, IsAddition);
  // The exchange stands first so that the flag is cleared even if the other conditions fail.
  if (std::exchange(selection_done_, false) && under_way && question.min == 0) {
    return std::vector<int>();
  }
  std::vector<int> picks = Where(question, IsAddition);
  bool done = false;
  if (ScriptStep* any = Next(Step::ChooseAny); any && !picks.empty()) {
    // ChooseAny counts down in place: from 2 it goes to 1 and stays, then to 0 and is popped.
    done = --any->value <= 0;
  } else if (ScriptStep* step = Next(Step::Choose)) {
    for (const Option& option : question.options) {
      // Cards that are already in the selection need no further answer.
      if (!IsAddition(option)) step->cards.RemoveCard(option.card);
    }
    std::erase_if(picks, [&](int i) { return !step->cards.IsContains(question.options[i].card); });
    // No wanted card can be added. That is an answer only when none is left to add and the
    // selection may end.
    if (picks.empty() && (!step->cards.empty() || question.min > 0)) return {};
    if (!picks.empty()) step->cards.RemoveCard(question.options[picks[0]].card);
    step->begun = true;
    done = step->cards.empty();
  } else {
    return {};
  }
  if (done) script->steps.pop_front();
  // An empty answer already ends the selection, so no closing question is expected after it.
  selection_done_ = done && !picks.empty();
  picks.resize(std::min<std::size_t>(picks.size(), 1));
  return picks;
}

ScriptedPlayer::Picks ScriptedPlayer::AttackTarget(const Question& question) {
  // Taken out at once, so a target set by the play serves one question. It goes before any Choose
  // step, which then stays in the queue.
  std::optional<Card> target = std::exchange(script->attack_target, std::nullopt);
  ScriptStep* step = target ? nullptr : Next(Step::Choose);
  if (!target && !step) return {};
  Card wanted = target ? *target : step->cards.GetFirst();
  std::vector<int> picks =
      Where(question, [wanted](auto& option) { return option.card == wanted; });
  // A set target that is not on offer fails here, while an unsuitable Choose just gives no answer.
  if (target && picks.empty()) throw OffScript{Text(question) + ", not " + Describe(wanted)};
  // The step is null only when a target was set, and then picks is not empty here, so the null
  // pointer is not followed.
  if (picks.empty() && (!step->cards.empty() || question.min > 0)) return {};
  if (step) script->steps.pop_front();
  return picks;
}
