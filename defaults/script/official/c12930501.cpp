// When an opponent's monster declares an attack: target 1 Spell in your opponent's Graveyard; Set
// it to your field. You can banish this card from your Graveyard and send 1 CARD_MONSTER_REBORN
// from your hand or Set on your field to the Graveyard; Special Summon 1 CARD_RA from your
// Graveyard, ignoring its Summoning conditions, but send it to the Graveyard during the End Phase;
// then you can send 1 monster your opponent controls to the Graveyard.
#include "card_script.h"

namespace c12930501 {

constexpr Passcode id = 12930501;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool setfilter(Card c) { return c.IsSpell() && c.IsSSetable(); }

static bool target(const Call& call) {
  Query spells = Opposing(call.tp, LOCATION_GRAVE).Where(setfilter);
  if (call.chkc) return spells.Matches(call.chkc);
  if (call.IsProbe()) {
    int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
    if (call.Handler().IsLocation(LOCATION_HAND)) --zones;
    return zones > 0 && Duel::IsExistingTarget(spells);
  }
  Group spell = step::Target(call.tp, HINTMSG_SET, spells);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(spell));
  return true;
}

static Query reborns(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_HAND | LOCATION_ONFIELD).Where([tp](Card c) {
    return c.IsCode(CARD_MONSTER_REBORN) && c.IsAbleToGraveAsCost() &&
           (c.IsFacedown() || !c.IsOnField()) && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    return Cost::SelfBanish(call) && Duel::IsExistingMatchingCard(reborns(call));
  }
  Cost::SelfBanish(call);
  Card reborn = step::SelectOne(call.tp, HINTMSG_TOGRAVE, reborns(call));
  Duel::SendtoGrave(reborn, REASON_COST);
  return true;
}

static Query divine(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return c.IsCode(CARD_RA); })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(divine(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

// The End Phase send-off keeps the summoned monster with its field id: one that went back and was
// summoned again, by another copy say, bears the same flag but is a new card.
static void sendoff(const Call& call) {
  Card monster = step::StillKept(call.e);
  if (monster && monster.HasFlagEffect(id)) Duel::SendtoGrave(monster, REASON_EFFECT);
}

static bool togravefilter(Card c) { return c.IsAbleToGrave(); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card ra = step::SelectOne(call.tp, HINTMSG_SPSUMMON, divine(call));
  if (!ra || Duel::SpecialSummon(ra, call.tp, kIgnoringConditions) == 0) return;
  ra.RegisterFlagEffect(
      id, RESETS_STANDARD_PHASE_END,
      {.property = EFFECT_FLAG_CLIENT_HINT, .reset_count = 1, .description = aux::Stringid(id, 3)});
  Effect watch = DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
                     .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                     .SetCountLimit(1)
                     .SetOperation(sendoff)
                     .SetReset(RESET_PHASE | PHASE_END);
  step::Keep(watch, ra).RegisterFor(call.tp);
  Query theirs = Opposing(call.tp, LOCATION_MZONE).Where(togravefilter);
  if (!Duel::IsExistingMatchingCard(theirs) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card victim = step::SelectOne(call.tp, HINTMSG_TOGRAVE, theirs);
  if (!victim) return;
  Duel::BreakEffect();
  Duel::SendtoGrave(victim, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::OpponentAttacks)
      .SetTarget(target)
      .SetOperation(step::SSetTarget)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {CARD_MONSTER_REBORN, CARD_RA}};
}

}  // namespace c12930501
