// 2 Level 11 monsters, or 1 Rank 8 to 10 DARK Xyz Monster you control with 2 or more materials.
// This card gains 200 DEF for each Rank of the face-up monsters you control. While this card has
// material, each time your opponent's activated card resolves, inflict 600 damage to your
// opponent. Once per turn: you can detach 1 material from this card; destroy all face-up monsters
// your opponent controls with DEF less than or equal to this card's.
#include "families/number.h"

namespace c26556950 {

constexpr Passcode id = 26556950;

static bool alternative(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.GetOverlayCount() >= 2 && c.IsType(TYPE_XYZ, as) &&
         c.IsAttribute(ATTRIBUTE_DARK, as) && c.GetRank() >= 8 && c.GetRank() <= 10;
}

static int defense(Effect e) {
  Group faceups =
      Duel::GetMatchingGroup(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(&Card::IsFaceup));
  return 200 * faceups.GetSum(&Card::GetRank);
}

static void mark(const Call& call) {
  if (call.rp == call.Opponent() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    call.Handler().RegisterFlagEffect(
        id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET) | RESET_CHAIN);
  }
}

static bool damcon(const Call& call) {
  Card c = call.Handler();
  return c.GetOverlayCount() > 0 && call.rp != call.tp && c.HasFlagEffect(id) &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static void damop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Damage(call.Opponent(), 600, REASON_EFFECT);
}

static Query weaker(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([def = call.Handler().GetDefense()](Card c) {
    return c.IsFaceup() && c.IsDefenseBelow(def);
  });
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(weaker(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(weaker(call))));
  return true;
}

static void desop(const Call& call) {
  if (!step::FaceupSelf(call)) return;
  Duel::Destroy(Duel::GetMatchingGroup(weaker(call)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 11,
                        .count = 2,
                        .max = 2,
                        .alternative = alternative,
                        .description = aux::Stringid(id, 0)});

  SingleEffect(c, EFFECT_UPDATE_DEFENSE).WhileIn(LOCATION_MZONE).SetValue(defense).Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(mark)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetCondition(damcon)
      .SetOperation(damop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 84}; }

}  // namespace c26556950
