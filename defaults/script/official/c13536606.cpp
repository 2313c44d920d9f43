// 2+ monsters other than Tokens. Gains 300 ATK for each monster co-linked to it. Once per turn by
// name: target 1 Link-3 or lower monster co-linked to this card; Tribute it and Special Summon as
// many Tokens as its Link Rating. You cannot Special Summon monsters of that rating this turn.
#include "card_script.h"

namespace c13536606 {

constexpr Passcode id = 13536606;
constexpr MonsterData kToken = {
    .code = id + 1, .level = 1, .race = RACE_CYBERSE, .attribute = ATTRIBUTE_LIGHT};

static int atkval(Effect, Card c) {
  return 300 * c.GetMutualLinkedGroup().FilterCount(&Card::IsMonster);
}

// CARD_BLUEEYES_SPIRIT is judged by the free zones, not by the number of Tokens.
static bool is_barred(Player tp, int free_zones) {
  return free_zones != 1 && Duel::IsPlayerAffectedByEffect(tp, CARD_BLUEEYES_SPIRIT);
}

static bool tkfilter(Card c, Player tp, const Group& colinked) {
  if (!c.IsFaceup() || !c.IsLinkMonster() || !c.IsLinkBelow(3) || !c.IsReleasableByEffect() ||
      !colinked.IsContains(c)) {
    return false;
  }
  int free_zones = Duel::GetLocationCount(tp, LOCATION_MZONE);
  int vacated = c.IsInMainMZone(tp) ? 1 : 0;
  return free_zones + vacated >= c.GetLink() && !is_barred(tp, free_zones);
}

static bool tktg(const Call& call) {
  Group colinked = call.Handler().GetMutualLinkedGroup();
  Query tributes =
      Both(LOCATION_MZONE).Where([&](Card c) { return tkfilter(c, call.tp, colinked); });
  if (call.chkc) return tributes.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(tributes) &&
           Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken);
  }
  Card tc = step::Target(call.tp, HINTMSG_RELEASE, tributes).GetFirst();
  if (tc) step::DeclareTokensSummonedBy(call.tp, tc.GetLink());
  return true;
}

static void tkop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  if (!tc) return;
  int rating = tc.GetLink();
  if (tc.IsRelateToEffect(call.e) && !tc.IsImmuneToEffect(call.e) &&
      Duel::Release(tc, REASON_EFFECT) > 0) {
    int free_zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
    if (free_zones < rating || is_barred(call.tp, free_zones) ||
        !Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken)) {
      return;
    }
    step::MakeTokens(call.tp, kToken.code, rating);
  }
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 1))
      .SetLabel(rating)
      .SetTarget([](Effect e, Card c) { return c.IsLink(e.GetLabel()); });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::NotOfType(TYPE_TOKEN), .min = 2});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c13536606
