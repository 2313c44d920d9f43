// You can reveal 1 Libromancer Ritual Monster in your hand; Special Summon 1 Token (Cyberse, FIRE,
// 0 ATK, 0 DEF) whose Level equals the revealed monster's. While that Token is on the field, you
// cannot Special Summon monsters, except Libromancer monsters. You can use this effect of this
// card's name only once per turn.
#include "families/libromancer.h"

namespace c15590355 {

constexpr Passcode id = 15590355;
constexpr Passcode kToken = 15590356;

static MonsterData token_of_level(int level) {
  return {.code = kToken, .level = level, .race = RACE_CYBERSE, .attribute = ATTRIBUTE_FIRE};
}

static Query revealable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([tp = call.tp](Card c) {
    return libromancer::IsRitual(c) && !c.IsPublic() &&
           Duel::IsPlayerCanSpecialSummonMonster(tp, token_of_level(c.GetLevel()));
  });
}

// The revealed card becomes the link's target, so that the summon can tell whether it stayed.
static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(revealable(call));
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call));
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::SetTargetCard(revealed);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp);
  step::DeclareTokens(1);
  return true;
}

static bool not_libromancer(Effect, Card c) { return !libromancer::Is(c); }

static void spop(const Call& call) {
  Card revealed = Duel::GetFirstTarget();
  if (!step::HasRoom(call.tp) || !revealed || !revealed.IsRelateToEffect(call.e)) return;
  Card token = Duel::CreateToken(call.tp, kToken);
  if (Duel::SpecialSummonStep(token, call.tp)) {
    Card c = call.Handler();
    Effect lock = PlayerEffect(c, LOCATION_ONFIELD, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
                      .SetTarget(not_libromancer);
    token.RegisterEffect(lock, true);
    Effect level = SingleEffect(c, EFFECT_CHANGE_LEVEL)
                       .SetValue(revealed.GetLevel())
                       .SetReset(RESET_EVENT | RESETS_STANDARD);
    token.RegisterEffect(level, true);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kToken},
          .listed_series = {SET_LIBROMANCER}};
}

}  // namespace c15590355
