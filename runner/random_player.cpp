/*
 * Answers a question by weighted draws: each option gets a weight, passing gets one where it is
 * allowed, and Draw turns a roll of the dice into an index. Questions that take exactly one name
 * go to DrawName, which reaches its answer without a weight for each name. Both paths refill
 * weights_, so its contents hold for one question only.
 */
#include "random_player.h"

#include <algorithm>
#include <numeric>

#include "game.h"

namespace runner {

using engine::Command;
using engine::Question;

constexpr int kMostQuestionsInATurn = 20'000;

std::vector<int> RandomPlayer::Choose(const Question& question) {
  if (std::exchange(turn_, engine::game().turn.count) != engine::game().turn.count) {
    questions_this_turn_ = 0;
  }
  // The count starts again when the turn's number changes. 20,000 questions in one turn are
  // answered and the next one throws.
  if (++questions_this_turn_ > kMostQuestionsInATurn) throw engine::EndlessLoop{"one turn"};

  if (question.names && question.min == 1 && question.max == 1) {
    dice_.Between(1, 1);  // the count of picks, as below
    return {DrawName(question)};
  }

  std::vector<int>& weights = weights_;
  weights.clear();
  weights.reserve(question.options.size() + 1);
  for (const engine::Option& option : question.options) weights.push_back(Weight(question, option));
  // Passing takes the index just past the options, which the loop below recognises as the end of
  // picking. It stays in the draw after a first pick, so fewer than the drawn number may be
  // picked.
  if (question.min == 0) weights.push_back(WeightOfPassing(question));

  std::vector<int> picks;
  int left = dice_.Between(std::max(question.min, 1), question.max);
  picks.reserve(left);
  for (; left > 0; --left) {
    const int pick = Draw(weights);
    if (pick == std::ssize(question.options)) break;
    picks.push_back(pick);
    // A weight of 0 cannot be drawn, so no option is picked twice. Where passing is not allowed,
    // the question must offer at least as many options as are to be picked, or no weight is left
    // to draw from.
    weights[pick] = 0;
  }
  return picks;
}

int RandomPlayer::Weight(const Question& question, const engine::Option& option) {
  // Beside a usual weight of 100, a 2 is drawn about once in 51 times, and the 35 for a no about
  // once in four.
  if (question.kind == Question::Kind::Toggle && option.value == 1) return 2;
  if (question.kind == Question::Kind::YesNo && option.value == 0) return 35;
  switch (option.command) {
    case Command::SetMonster:
    case Command::SetSpellTrap:
    case Command::ToBattlePhase:
      return 40;
    case Command::Reposition:
    case Command::ToMainPhase2:
      return 20;
    case Command::EndTurn:
      return 8;
    default:
      return kUsualWeight;
  }
}

int RandomPlayer::WeightOfPassing(const Question& question) {
  return question.kind == Question::Kind::Response ? 80 : 25;
}

// The names between two of the question's own options weigh alike, so a draw passes them at once.
int RandomPlayer::DrawName(const Question& question) {
  const std::vector<Passcode>& names = *question.names;
  const int named = question.Count() - static_cast<int>(question.options.size());
  // With no names beyond the options this is 0, and the roll then ends at an option before any
  // division by it.
  const int each = named > 0 ? Weight(question, {.value = names.front()}) : 0;
  std::vector<int>& weights = weights_;
  weights.clear();
  for (const engine::Option& option : question.options) weights.push_back(Weight(question, option));
  int left = dice_.Below(std::reduce(weights.begin(), weights.end()) + named * each);
  int index = 0;
  auto passed = names.begin();
  for (std::size_t i = 0; i < question.options.size(); ++i) {
    // Names and option values must both ascend, as each search starts where the last one ended.
    // Take names 10, 20, 30, 40, an option 30, and weights of 100: a roll of 250 passes the run of
    // two names, leaves 50 and returns index 2, the option. A roll of 350 leaves 50 after the
    // option and returns 3.
    const auto below = std::ranges::lower_bound(passed, names.end(), question.options[i].value);
    const int run = static_cast<int>(below - passed);
    if (left < run * each) return index + left / each;
    left -= run * each;
    index += run;
    passed = below != names.end() && *below == question.options[i].value ? below + 1 : below;
    if (left < weights[i]) return index;
    left -= weights[i];
    ++index;
  }
  return index + left / each;
}

// With weights 100, 40 and 25, a roll of 120 passes the first, leaves 20 and picks index 1.
int RandomPlayer::Draw(const std::vector<int>& weights) {
  int left = dice_.Below(std::reduce(weights.begin(), weights.end()));
  int pick = 0;
  while (left >= weights[pick]) left -= weights[pick++];
  return pick;
}

}  // namespace runner
