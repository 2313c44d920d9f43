#include "delayed_operations.h"

#include <memory>

#include "makers.h"

namespace {

// The marks of a delayed operation, which end when their cards move or the wait is over.
std::vector<Effect> MarkForLater(const Group& cards, const aux::Delay& delay) {
  std::vector<Effect> marks;
  for (Card card : cards) {
    marks.push_back(card.RegisterFlagEffect(
        delay.flag, RESET_EVENT | RESETS_STANDARD,
        {.property = delay.hint != STRING_NONE ? EFFECT_FLAG_CLIENT_HINT : EFFECT_FLAG_NONE,
         .description = delay.hint}));
  }
  return marks;
}

// Whether a phase of this turn counts for a wait of the player's with that reset.
bool CountsForWait(ResetFlags reset, Player player) {
  ResetFlags turns = reset & (RESET_SELF_TURN | RESET_OPPO_TURN);
  return !turns || (turns & (Duel::IsTurnPlayer(player) ? RESET_SELF_TURN : RESET_OPPO_TURN));
}

}  // namespace

namespace aux {

Effect DelayedOperation(const Group& cards, const Call& call, const Delay& delay) {
  ResetFlags reset = delay.reset != RESET_NONE ? delay.reset : RESET_PHASE | delay.phase;
  std::vector<Effect> marks = MarkForLater(cards, delay);
  auto marked = [marks] {
    Group staying;
    for (Effect mark : marks) staying.AddCard(mark.IsDeleted() ? Card() : mark.GetHandler());
    return staying;
  };
  auto end = [marks](Effect watcher) {
    for (Effect mark : marks) mark.Reset();
    watcher.Reset();
  };
  // The wait is counted here, in the phases in which the watcher is asked, and so only in those
  // that are played: the engine's reset would count a skipped one too. The engine asks again
  // after each other effect of the phase, and a condition may count phases.
  struct Wait {
    int refused_in_turn = 0;
    int phases = 0;
  };
  auto wait = std::make_shared<Wait>();
  auto is_due = [=, condition = delay.condition, player = call.tp,
                 most = delay.reset_count](const Call& due) {
    if (wait->refused_in_turn == Duel::GetTurnCount()) return false;
    if (marked().empty()) {
      end(due.e);
      return false;
    }
    if (!condition || condition(marked(), due)) return true;
    wait->refused_in_turn = Duel::GetTurnCount();
    if (CountsForWait(reset, player) && ++wait->phases >= most) end(due.e);
    return false;
  };
  return DuelWatcher(call.Handler(), EVENT_PHASE + delay.phase)
      .SetDescription(delay.description)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabelObject(cards.Clone())
      .SetCondition(is_due)
      .SetOperation([marked, end, operation = delay.operation](const Call& due) {
        Group staying = marked();
        end(due.e);
        if (operation) operation(staying, due);
      })
      .RegisterFor(call.tp);
}

std::function<bool(const Group&, const Call&)> InNextTurn(int turn) {
  return [turn](const Group&, const Call&) { return Duel::GetTurnCount() > turn; };
}

namespace {

Group StillMarked(Effect watcher) {
  int mark = watcher.GetLabel(0);
  Passcode flag = watcher.GetLabel<Passcode>(1);
  return watcher.GetLabelObject<Group>().Filter(
      [mark, flag](Card c) { return c.GetFlagEffectLabel(flag) == mark; });
}

}  // namespace

Effect AtEndPhaseWhileMarked(Card source, Player player, const Group& cards, Passcode flag,
                             int mark, void (*operation)(const Group& marked)) {
  return DuelWatcher(source, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel({mark, flag})
      .SetLabelObject(cards)
      .SetCondition([](const Call& call) {
        if (!StillMarked(call.e).empty()) return true;
        call.e.Reset();
        return false;
      })
      .SetOperation([operation](const Call& call) {
        // The first End Phase that is played uses the wait up, whether or not the cards could
        // be dealt with there: what stayed is not dealt with in a later one.
        Group marked = StillMarked(call.e);
        call.e.Reset();
        operation(marked);
      })
      .RegisterFor(player);
}

}  // namespace aux
