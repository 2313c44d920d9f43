// If your Graveyard holds 5 Dragon Synchro monsters of different names: Synchro Summon the monster
// that this card names from your Extra Deck and equip this card to it; banish it in the End Phase.
// It gains the ATK of the Dragon Synchro monsters in your Graveyard. When it destroys a monster by
// battle: you can banish 1 of those; it attacks another monster.
#include "card_script.h"
#include "families/self_equipping.h"

namespace c20007374 {

// Activation is gated on the Graveyard's variety of Dragon Synchros, then spop summons from the
// Extra Deck, equips this card and leaves a watcher that banishes the monster in the End Phase.
// The Graveyard query that gates activation also supplies the ATK bonus, so paying the trigger's
// banish cost from there lowers that bonus.
constexpr Passcode id = 20007374;
// Shared by the legality check and the summon itself, so both ask about the same kind of summon.
constexpr SummonOptions kAsSynchroSummon = {.type = SUMMON_TYPE_SYNCHRO};

static bool is_dragon_synchro(Card c) { return c.IsType(TYPE_SYNCHRO) && c.IsRace(RACE_DRAGON); }

static Group fallen_dragons(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_GRAVE).Where(is_dragon_synchro));
}

static bool spcon(const Call& call) {
  // Counts distinct codes, not cards: six dragons with one pair give 5 and pass, five with one
  // pair give 4 and fail.
  return fallen_dragons(call.tp).GetClassCount(&Card::GetCode) >= 5;
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([tp = call.tp, rp = call.rp](Card c) {
        return c.IsCode(CARD_STARDUST_DRAGON) &&
               Duel::GetLocationCountFromEx(tp, {}, c, {.user = rp}) > 0;
      })
      .Where(step::Summonable(call, kAsSynchroSummon));
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summonable(call));
}

static bool rmcon(Effect e) {
  // The monster's flag must still carry the field ID stored in the watcher. Once the flag is gone,
  // as when the monster has left the field, the watcher removes itself instead of banishing a
  // monster that came back.
  if (e.GetLabelObject<Card>().GetFlagEffectLabel(id) == e.GetLabel()) return true;
  e.Reset();
  return false;
}

static void rmop(Effect e) { Duel::Remove(e.GetLabelObject<Card>(), POS_FACEUP, REASON_EFFECT); }

static void spop(const Call& call) {
  Card c = call.Handler();
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call));
  if (!monster || !Duel::SpecialSummonStep(monster, call.tp, kAsSynchroSummon)) {
    return c.CancelToGrave(false);
  }
  // Only the equip depends on this card staying; the flag and the watcher below are set up either
  // way, so the monster is still banished.
  if (self_equipping::IsStaying(call)) {
    Duel::Equip(call.tp, c, monster);
    step::LimitEquipTo(c, monster);
  }
  monster.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = c.GetFieldID()});
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(c.GetFieldID())
      .SetLabelObject(monster)
      .SetCondition(rmcon)
      .SetOperation(rmop)
      .RegisterFor(call.tp);
  // Closes the summon opened by SpecialSummonStep, after the equip and the flag are in place.
  Duel::SpecialSummonComplete();
  monster.CompleteProcedure();
}

static int atkval(Effect e) {
  return fallen_dragons(e.GetHandlerPlayer()).GetSum(&Card::GetAttack);
}

static bool atcon(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec && call.eg.IsContains(ec);
}

static Query atcost_cards(const Call& call) {
  // The equipped monster is excluded because banishing it as the cost would remove the attacker.
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE)
      .Where(is_dragon_synchro)
      .Where(aux::SpElimFilter({.faceup = true}))
      .Except(call.Handler().GetEquipTarget());
}

static bool attg(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return !call.IsProbe() || (ec && ec.CanChainAttack({.limit = 0, .monsters_only = true}));
}

static void atop(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  // Looked up again at resolution, since the monster may have left the battle or lost this card
  // after activation.
  if (!ec || !ec.IsRelateToBattle()) return;
  Duel::ChainAttack();
  // The extra attack may only go at a monster, so direct attacks are barred until the listed
  // resets.
  step::Give(call.Handler(), ec, EFFECT_CANNOT_DIRECT_ATTACK, {},
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE | PHASE_DAMAGE_CAL,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetCost(aux::RemainFieldCost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(atkval).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(atcon)
      .SetCost(Cost::Banish(atcost_cards))
      .SetTarget(attg)
      .SetOperation(atop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_STARDUST_DRAGON}};
}

}  // namespace c20007374
