#pragma once

#include "chooser.h"
#include "dice.h"

namespace runner {

// Answers for both players at random, leaning to act rather than pass. Throws EndlessLoop when a
// turn's questions do not end.
class RandomPlayer : public engine::Chooser {
 public:
  explicit RandomPlayer(Dice dice) : dice_(dice) {}

  std::vector<int> Choose(const engine::Question& question) override;
  bool ReadsNamesApart() const override { return true; }

 protected:
  static constexpr int kUsualWeight = 100;

  // How likely an answer is beside the others; above 0. The options of a question's names, which
  // carry a value alone, weigh alike.
  virtual int Weight(const engine::Question& question, const engine::Option& option);
  virtual int WeightOfPassing(const engine::Question& question);

 private:
  int Draw(const std::vector<int>& weights);
  // One of a question's options, of its names among them, as Draw would take it.
  int DrawName(const engine::Question& question);

  Dice dice_;
  std::vector<int> weights_;  // of the question being answered, kept with its room for the next
  int turn_ = 0;
  int questions_this_turn_ = 0;
};

}  // namespace runner
