// Red-Eyes Black Dragon + 1 monster that lists the time wizard. Must be Fusion Summoned, or
// Special Summoned from the Extra Deck, in a turn in which an effect of the time wizard destroyed a
// monster, by Tributing 1 face-up monster on either field. You can only Special Summon a monster of
// this name once per turn, by either way. If this card is Special Summoned: you can Special Summon
// 1 Level 8 or lower monster from your hand or Graveyard. Unaffected by your opponent's activated
// monster and Spell effects.
#include "families/red_eyes.h"

namespace c17242022 {

constexpr Passcode id = 17242022;
constexpr SummonType kByTribute = SUMMON_TYPE_SPECIAL + 1;

static bool tribute_filter(Card m, Player tp, Card fusion) {
  return m.IsReleasable() && m.IsFaceup() &&
         m.IsCanBeFusionMaterial({.summoned = fusion, .type = MATERIAL_FUSION, .player = tp}) &&
         Duel::GetLocationCountFromEx(tp, m, fusion) > 0;
}

static TributeOptions tributes(Player tp, Card fusion) {
  return {.filter = [tp, fusion](Card m) { return tribute_filter(m, tp, fusion); },
          .summoned = fusion,
          .to = tp,
          .opposing = true};
}

static bool proccon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  return Duel::HasFlagEffect(PLAYER_0, id) && Duel::CheckReleaseGroup(tp, tributes(tp, c));
}

static bool proctg(const Call& call) {
  Group g = Duel::SelectReleaseGroup(call.tp, tributes(call.tp, call.c));
  if (g.empty()) return false;
  call.e.SetLabelObject(g);
  return true;
}

static void procop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group g = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(g, REASON_COST | REASON_MATERIAL);
}

static bool locked(Effect, Card m, Player, SummonType type) {
  return m.IsOriginalCodeRule(id) &&
         ((type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION || (type & kByTribute) == kByTribute);
}

static bool lockcon(const Call& call) {
  Card c = call.Handler();
  return c.IsFusionSummoned() || c.GetSummonType() == kByTribute;
}

static void lockop(const Call& call) {
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget(locked);
}

static void watch(const Call& call) {
  if ((call.r & REASON_EFFECT) && call.re && call.re.GetHandler().IsCode(CARD_DARK_TIME_WIZARD)) {
    Duel::RegisterFlagEffect(PLAYER_0, id, RESET_PHASE | PHASE_END);
  }
}

static Query summoned(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([](Card m) {
    return m.IsLevelBelow(8);
  }));
}

static bool immune(Effect e, Effect other) {
  return other.GetOwnerPlayer() == e.GetHandlerPlayer().Opponent() && other.IsActivated() &&
         (other.IsMonsterEffect() || other.IsSpellEffect());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(
      c, {CARD_REDEYES_B_DRAGON, [](Card m) { return m.ListsCode(CARD_DARK_TIME_WIZARD); }});
  c.AddMustBeFusionSummoned();

  SummonProcedure(c, LOCATION_EXTRA)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(1)
      .SetCondition(proccon)
      .SetTarget(proctg)
      .SetOperation(procop)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(lockcon)
      .SetOperation(lockop)
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_DESTROYED).SetOperation(watch).RegisterFor(PLAYER_0); });

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(summoned))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immune).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_REDEYES_B_DRAGON, CARD_DARK_TIME_WIZARD, id},
          .material = {CARD_REDEYES_B_DRAGON},
          .material_setcode = {SET_RED_EYES}};
}

}  // namespace c17242022
