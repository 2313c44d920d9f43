// If this card is Normal, Flip or Special Summoned: declare 1 Attribute for each card with this
// card's name in your Graveyard. At the start of the Damage Step, if this card attacks a face-up
// monster of a declared Attribute: destroy that monster.
#include <bit>

#include "card_script.h"

namespace c15595052 {

constexpr Passcode id = 15595052;

static bool descon(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return Duel::GetAttacker() == call.Handler() && target && target.IsFaceup() &&
         target.IsAttribute(call.e.GetLabel<Attribute>());
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return descon(call);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetAttackTarget()));
  return true;
}

static void desop(const Call&) {
  Card target = Duel::GetAttackTarget();
  if (target && target.IsRelateToBattle() && target.IsFaceup())
    Duel::Destroy(target, REASON_EFFECT);
}

static void operation(const Call& call) {
  int copies = Duel::GetMatchingGroupCount(
      Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(id); }));
  Card c = step::FaceupSelf(call);
  if (copies == 0 || !c) return;
  // There are only so many Attributes to declare.
  int count = std::min(copies, std::popcount(static_cast<unsigned>(ATTRIBUTE_ALL)));
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_ATTRIBUTE);
  Attribute declared = Duel::AnnounceAttribute(call.tp, count, ATTRIBUTE_ALL);
  c.SetHint(CHINT_ATTRIBUTE, declared);
  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetLabel(declared)
      .SetTarget(destg)
      .SetOperation(desop)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetOperation(operation)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15595052
