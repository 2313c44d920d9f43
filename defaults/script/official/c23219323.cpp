// Cannot be Normal Summoned or Set. Gains 1000 ATK for each face-up Assault Mode monster you
// control. If it attacks or is attacked by a monster, the battle damage it inflicts on your
// opponent is doubled. Unaffected by your opponent's activated monster effects. If this card is
// destroyed: you can target 1 CARD_JUNK_WARRIOR in your Graveyard; return it to the Extra Deck,
// then you can Special Summon it as if by Synchro Summon.
#include "card_script.h"

namespace c23219323 {

constexpr Passcode id = 23219323;

static int atkval(Effect, Card c) {
  Query assault = Own(c.GetControler(), LOCATION_MZONE).Where(aux::FaceupFilter([](Card m) {
    return m.IsSetCard(SET_ASSAULT_MODE);
  }));
  return 1000 * Duel::GetMatchingGroupCount(assault);
}

static bool dmcon(Effect e) { return static_cast<bool>(e.GetHandler().GetBattleTarget()); }

static bool immval(Effect e, Effect applying) {
  return applying.GetOwnerPlayer() != e.GetHandler().GetControler() && applying.IsActivated() &&
         applying.IsMonsterEffect();
}

static Query warriors(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsCode(CARD_JUNK_WARRIOR) && c.IsAbleToExtra();
  });
}

static bool tdtg(const Call& call) {
  if (call.chkc) return warriors(call.tp).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(warriors(call.tp));
  Group target = step::Target(call.tp, HINTMSG_TODECK, warriors(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, TheCards(target));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void tdop(const Call& call) {
  Card warrior = step::RelatedTarget(call);
  if (!warrior || Duel::SendtoDeck(warrior, SEQ_DECKTOP, REASON_EFFECT) == 0 ||
      !warrior.IsLocation(LOCATION_EXTRA)) {
    return;
  }
  if (!aux::GetMustBeMaterialGroup(call.tp, REASON_SYNCHRO, warrior).empty() ||
      Duel::GetLocationCountFromEx(call.tp, {}, warrior) <= 0 ||
      !warrior.IsCanBeSpecialSummoned(call.e, call.tp, {.type = SUMMON_TYPE_SYNCHRO}) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  warrior.SetMaterial(Group());
  Duel::BreakEffect();
  if (Duel::SpecialSummon(warrior, call.tp, {.type = SUMMON_TYPE_SYNCHRO}) > 0) {
    warrior.CompleteProcedure();
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
  SingleEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE)
      .SetCondition(dmcon)
      .SetValue(aux::ChangeBattleDamage(Side::Opponent, DOUBLE_DAMAGE))
      .Register();
  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immval).Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ASSAULT_MODE, CARD_JUNK_WARRIOR},
          .listed_series = {SET_ASSAULT_MODE},
          .assault_mode = CARD_JUNK_WARRIOR};
}

}  // namespace c23219323
