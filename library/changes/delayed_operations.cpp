#include "delayed_operations.h"

#include <memory>

#include "makers.h"

namespace {

// The marks of a delayed operation, which end when their cards move or the wait is over.
std::vector<Effect> MarkForLater(const Group& cards, const aux::Delay& delay, ResetFlags reset) {
  std::vector<Effect> marks;
  for (Card card : cards) {
    marks.push_back(card.RegisterFlagEffect(
        delay.flag, RESET_EVENT | RESETS_STANDARD | reset,
        {.property = delay.hint != STRING_NONE ? EFFECT_FLAG_CLIENT_HINT : EFFECT_FLAG_NONE,
         .reset_count = delay.reset_count,
         .description = delay.hint}));
  }
  return marks;
}

}  // namespace

namespace aux {

Effect DelayedOperation(const Group& cards, const Call& call, const Delay& delay) {
  ResetFlags reset = delay.reset != RESET_NONE ? delay.reset : RESET_PHASE | delay.phase;
  std::vector<Effect> marks = MarkForLater(cards, delay, reset);
  auto marked = [marks] {
    Group staying;
    for (Effect mark : marks) staying.AddCard(mark.IsDeleted() ? Card() : mark.GetHandler());
    return staying;
  };
  // The engine asks again after each other effect of the phase, and a condition may count phases.
  auto refused_in_turn = std::make_shared<int>(0);
  auto is_due = [=, condition = delay.condition](const Call& due) {
    if (*refused_in_turn == Duel::GetTurnCount() || marked().empty()) return false;
    if (!condition || condition(marked(), due)) return true;
    *refused_in_turn = Duel::GetTurnCount();
    return false;
  };
  return DuelWatcher(call.Handler(), EVENT_PHASE + delay.phase)
      .SetDescription(delay.description)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetReset(reset, delay.reset_count)
      .SetLabelObject(cards.Clone())
      .SetCondition(is_due)
      .SetOperation([marked, marks, operation = delay.operation](const Call& due) {
        Group staying = marked();
        for (Effect mark : marks) mark.Reset();
        due.e.Reset();
        if (operation) operation(staying, due);
      })
      .RegisterFor(call.tp);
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
      .SetOperation([operation](const Call& call) { operation(StillMarked(call.e)); })
      .RegisterFor(player);
}

}  // namespace aux
