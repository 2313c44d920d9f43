// Target 1 Karakuri monster in your Graveyard: Special Summon it, and equip it with this card. You
// can only activate 1 card of this name per turn. Once per turn, when a Karakuri monster you
// control changes its battle position between face-up Attack and face-up Defense: the equipped
// monster gains 500 ATK and DEF.
#include "families/karakuri.h"

namespace c11699941 {

constexpr Passcode id = 11699941;

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return karakuri::Is(c) && summonable(c);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  if (call.IsProbe()) return step::CanTarget(call, revived(call));
  Group monster = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(monster));
  step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
  return true;
}

static bool only_that_one(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  Duel::Equip(call.tp, c, tc);
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(tc)
      .SetValue(only_that_one)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void atkop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card monster = c ? c.GetEquipTarget() : Card();
  if (!monster) return;
  monster.UpdateAttack(500, RESET_NONE, c);
  monster.UpdateDefense(500, RESET_NONE, c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_EQUIP | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_CHANGE_POS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCountLimit(1)
      .SetCondition(karakuri::TurnedBetweenFaceupPositions)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KARAKURI}};
}

}  // namespace c11699941
