// When this card is activated: you can add 1 Dual Avatar monster from your Deck to your hand. While
// you control a face-up Dual Avatar Effect Monster: you can Special Summon 1 Dual Avatar Spirit
// Token; for the rest of this turn you cannot Special Summon from the Extra Deck except Fusion
// Monsters. Each once per turn by name.
#include "card_script.h"
#include "families/dual_avatar.h"

namespace c13764602 {

constexpr Passcode id = 13764602;
constexpr MonsterData kSpirit = {.code = TOKEN_DUAL_AVATAR_SPIRIT,
                                 .setcode = SET_DUAL_AVATAR,
                                 .type = TYPES_TOKEN,
                                 .attack = 0,
                                 .defense = 0,
                                 .level = 2,
                                 .race = RACE_WARRIOR,
                                 .attribute = ATTRIBUTE_LIGHT};

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Query monsters = Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return dual_avatar::IsDualAvatar(c) && c.IsMonster() && c.IsAbleToHand();
  });
  step::OfferToHand(call.tp, aux::Stringid(id, 0), monsters);
}

static bool tkcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return dual_avatar::IsFaceupDualAvatar(c) && c.IsType(TYPE_EFFECT);
  }));
}

static bool tktg(const Call& call) {
  if (call.IsProbe()) return step::CanMakeTokens(call.tp, kSpirit);
  step::DeclareTokens(1);
  return true;
}

static void tkop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::LockExtraDeckExcept(call, {.type = TYPE_FUSION}, aux::Stringid(id, 2));
  if (step::CanMakeTokens(call.tp, kSpirit)) step::MakeTokens(call.tp, TOKEN_DUAL_AVATAR_SPIRIT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tkcon)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_DUAL_AVATAR_SPIRIT},
          .listed_series = {SET_DUAL_AVATAR}};
}

}  // namespace c13764602
