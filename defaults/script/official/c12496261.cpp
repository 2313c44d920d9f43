// 1 Dragunity Tuner + 1+ non-Tuner monsters. If this card is Special Summoned: you can target 1
// Dragunity monster in your Graveyard; equip it to this card. If this card is sent to the
// Graveyard: you can target 1 Dragunity monster you control; equip this card to it. It gains 1000
// ATK and DEF. You can use each effect of this card's name only once per turn.
#include "card_script.h"
#include "families/dragunity.h"

namespace c12496261 {

constexpr Passcode id = 12496261;

static bool eqfilter(Card c) { return dragunity::IsMember(c) && c.IsMonster() && !c.IsForbidden(); }

static bool eqtg(const Call& call) { return dragunity::TargetPiecesInGrave(call, eqfilter); }

static void eqop(const Call& call) {
  if (!dragunity::HasEquipRoom(call.tp)) return;
  Card c = step::FaceupSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc) c.EquipByEffectAndLimitRegister(call.e, call.tp, tc);
}

static bool accepts(Card other, Card, Player tp) {
  return other.IsControler(tp) && dragunity::IsMember(other);
}

static bool selftg(const Call& call) {
  Query bodies = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && dragunity::IsMember(c);
  });
  if (call.chkc) return step::CanTarget(call, bodies);
  if (call.IsProbe()) return dragunity::HasEquipRoom(call.tp) && step::CanTarget(call, bodies);
  step::Target(call.tp, HINTMSG_EQUIP, bodies);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void selfop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc || !Duel::Equip(call.tp, c, tc)) return;
  step::LimitEquip(c, true);
  for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    EquipEffect(c, code).SetValue(1000).SetReset(RESET_EVENT | RESETS_STANDARD).Register();
  }
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfOwnArchetype(SET_DRAGUNITY)});
  c.EnableReviveLimit();

  Effect equip =
      OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
          .SetDescription(aux::Stringid(id, 0))
          .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_EQUIP)
          .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
          .SetCountLimit(1, id)
          .SetTarget(eqtg)
          .SetOperation(eqop)
          .Register();
  aux::AddEREquipLimit(c, equip,
                       {.accepts = accepts, .equip = &Card::EquipByEffectAndLimitRegister});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(selftg)
      .SetOperation(selfop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c12496261
