// If this card is Normal, Flip or Special Summoned: for each face-up WATER monster you control,
// place 1 counter on a face-up monster your opponent controls. Then, if you control 3 or more
// face-up WATER monsters, you can destroy 1 card your opponent controls.
#include "card_script.h"

namespace c15893860 {

constexpr Passcode id = 15893860;
constexpr CounterKind kCounter{0x1015};

static bool isfaceup_water(Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WATER); }

static Query waters(Player tp) { return Own(tp, LOCATION_MZONE).Where(isfaceup_water); }

static Query their_monsters(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(waters(call.tp)) &&
           Duel::IsExistingMatchingCard(their_monsters(call.tp));
  }
  return true;
}

static void operation(const Call& call) {
  int w = Duel::GetMatchingGroupCount(waters(call.tp));
  if (w == 0) return;
  Group g = Duel::GetMatchingGroup(their_monsters(call.tp));
  if (g.empty()) return;
  for (int i = 0; i < w; ++i) {
    step::SelectOne(call.tp, aux::Stringid(id, 1), g).AddCounter(kCounter, 1);
  }
  if (w < 3 || !step::AskFollowUp(call.tp, aux::Stringid(id, 2))) return;
  Group destroyed = step::Select(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD));
  Duel::HintSelection(destroyed);
  Duel::Destroy(destroyed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect e = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                 .SetDescription(aux::Stringid(id, 0))
                 .SetCategory(CATEGORY_COUNTER | CATEGORY_DESTROY)
                 .SetTarget(target)
                 .SetOperation(operation)
                 .Register();
  e.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).SetProperty(EFFECT_FLAG_DAMAGE_STEP).Register();
  e.Clone().SetCode(EVENT_FLIP_SUMMON_SUCCESS).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .counter_list = {kCounter}}; }

}  // namespace c15893860
