// Ritual Summon 1 Nouvelles Ritual Monster from your hand, by Tributing monsters from your hand or
// field whose total Levels equal or exceed its Level. If the card it names is Ritual Summoned by
// this effect, you can also change all Defense Position monsters your opponent controls to face-up
// Attack Position.
#include "families/nouvelles.h"

namespace c14166715 {

constexpr Passcode id = 14166715;
constexpr Passcode kNamed = 53618197;

static Query defenders(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsDefensePos() && c.IsCanChangePosition();
  });
}

static void extratg(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(defenders(call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_POSITION, TheCards(monsters));
}

static void stage2(const Call& call, const Group&, Card monster) {
  if (!monster.IsCode(kNamed)) return;
  Group monsters = Duel::GetMatchingGroup(defenders(call.tp));
  if (monsters.empty() || !step::AskFollowUp(call.tp, aux::Stringid(id, 1))) return;
  Duel::ChangePosition(monsters, POS_FACEUP_ATTACK);
}

static void initial_effect(Card c) {
  Effect e =
      Ritual::AddProcGreater(c, {.filter = nouvelles::Is, .extratg = extratg, .stage2 = stage2});
  e.SetCategory(e.GetCategory() | CATEGORY_POSITION);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed},
          .listed_series = {SET_NOUVELLES}};
}

}  // namespace c14166715
