// 11759079 + 2 Dual Avatar monsters. Each Dual Avatar Fusion Monster you control cannot be
// destroyed by battle. Once per turn: you can return all Spells and Traps your opponent controls
// to the hand. When your opponent activates a monster effect on the field while you control 2 or
// more face-up Fusion Monsters: you can destroy that monster (once per turn by name).
#include "card_script.h"
#include "families/dual_avatar.h"

namespace c284224 {

constexpr Passcode id = 284224;
constexpr Passcode kPartner = 11759079;

static bool is_dual_avatar_fusion(Effect, Card c) {
  return c.IsType(TYPE_FUSION) && dual_avatar::IsDualAvatar(c);
}

static int by_battle(Effect, Effect, Reason reason) { return (reason & REASON_BATTLE) ? 1 : 0; }

static Query returned(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned(call));
  return step::Declare(call, CATEGORY_TOHAND, TheCards(Duel::GetMatchingGroup(returned(call))));
}

static void thop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(returned(call));
  if (!cards.empty()) Duel::SendtoHand(cards, REASON_EFFECT);
}

static bool descon(const Call& call) {
  return call.re.GetHandler().IsOnField() && call.re.IsMonsterEffect() &&
         call.rp == call.Opponent() &&
         Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsType(TYPE_FUSION);
         })) >= 2;
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_DESTROY, TheCards(call.eg));
}

static void desop(const Call& call) {
  if (step::AnsweredCard(call)) Duel::Destroy(call.eg, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, {{kPartner, 1}, {material::OfArchetype(SET_DUAL_AVATAR), 2}});

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_COUNT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(is_dual_avatar_fusion)
      .SetValue(by_battle)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_DUAL_AVATAR},
          .material_setcode = {SET_DUAL_AVATAR}};
}

}  // namespace c284224
