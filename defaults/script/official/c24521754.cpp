// Destroyed if Normal or Special Summoned outside the centre Main Monster Zone, in which it gains
// 3000 ATK. Once per turn, choose a free Main Monster Zone of yours: move this card there, then
// destroy all other cards in the columns from its old zone to its new one.
#include <bit>

#include "card_script.h"

namespace c24521754 {

constexpr Passcode id = 24521754;
constexpr int kCentre = 2;

static bool descon(Effect e) { return !e.GetHandler().IsSequence(kCentre); }

static void desop(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static bool seqtg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TOZONE);
  Zones zone = Duel::SelectDisableField(call.tp, 1, LOCATION_MZONE, LOCATION_NONE);
  Duel::Hint(HINT_ZONE, call.tp, zone);
  call.e.SetLabel(std::countr_zero(zone));
  return true;
}

static void seqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  int to = call.e.GetLabel();
  if (!c || !c.IsControler(call.tp) || c.IsImmuneToEffect(call.e) ||
      !Duel::CheckLocation(call.tp, LOCATION_MZONE, to)) {
    return;
  }
  int from = c.GetSequence();
  Group crossed = c.GetColumnGroup();
  Duel::MoveSequence(c, to);
  if (!c.IsSequence(to) || from == to) return;
  Duel::BreakEffect();
  crossed.Merge(from > to ? c.GetColumnGroup(0, from - to) : c.GetColumnGroup(to - from, 0));
  if (crossed.empty()) return;
  Duel::BreakEffect();
  Duel::Destroy(crossed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetCondition(descon)
      .SetOperation(desop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetTarget(seqtg)
      .SetOperation(seqop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(aux::NOT(descon))
      .SetValue(3000)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24521754
