// Equip only to a Normal Monster. Once per turn, it cannot be destroyed by battle. At the end of
// the Battle Phase, if the equipped monster battled: you can Special Summon 1 monster with the
// listed name from your hand, Deck or Graveyard, equip it with this card, then your opponent
// discards 1 card. You can only use this effect of this card's name once per turn.
#include "card_script.h"

namespace c1197847 {

constexpr Passcode id = 1197847;
constexpr Passcode kSerpent = 56649609;

static bool by_battle(Effect, Effect, Reason reason) { return reason & REASON_BATTLE; }

static bool spcon(const Call& call) {
  Card equipped = call.Handler().GetEquipTarget();
  return equipped && equipped.GetBattledGroupCount() > 0;
}

static Query serpents(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)
      .Where([summonable = step::Summonable(call)](Card c) {
        return c.IsCode(kSerpent) && summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(serpents(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  if (Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0) {
    Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  }
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !step::HasRoom(call.tp)) return;
  Card serpent =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, serpents(call)));
  if (!serpent) return;
  bool placed = Duel::SpecialSummonStep(serpent, call.tp);
  if (placed) Duel::Equip(call.tp, c, serpent);
  Duel::SpecialSummonComplete();
  if (!placed || Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) == 0) return;
  Duel::BreakEffect();
  Duel::DiscardHand(call.Opponent(), {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card m) { return m.IsType(TYPE_NORMAL); });

  EquipEffect(c, EFFECT_INDESTRUCTABLE_COUNT).SetCountLimit(1).SetValue(by_battle).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSerpent}}; }

}  // namespace c1197847
