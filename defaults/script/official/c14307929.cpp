// 1 Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned using a Tuner Synchro
// Monster as material: you can target 1 Spell or Trap in your Graveyard; add it to your hand. You
// can only use this effect of this card's name once per turn. When your opponent activates a card
// or effect (quick effect): you can send 1 Spell or Trap from your hand or field to the Graveyard;
// Special Summon 1 Level 7 or lower Tuner Synchro Monster from your Extra Deck, Graveyard or
// banishment. You can only use this effect of this card's name once per turn.
#include "families/white_forest.h"

namespace c14307929 {

constexpr Passcode id = 14307929;

static void matcheck(Effect e, Card c) {
  AsMaterial as = {c, SUMMON_TYPE_SYNCHRO | MATERIAL_SYNCHRO, e.GetHandlerPlayer()};
  bool tuner_synchro = c.GetMaterial().IsExists(
      [as](Card m) { return m.IsType(TYPE_SYNCHRO, as) && m.IsType(TYPE_TUNER, as); });
  e.GetLabelObject<Effect>().SetLabel(tuner_synchro ? 1 : 0);
}

// A summon without materials, one only treated as a Synchro Summon say, runs no material check
// and leaves the label of an earlier life.
static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsSynchroSummoned() && c.GetMaterialCount() > 0 && call.e.GetLabel() == 1;
}

static bool thtg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, cards);
}

// The Tuner Synchro Monsters that could come out, were `leaving` to leave the field first.
static Query summonable(const Call& call, const Group& leaving) {
  return Own(call.tp, LOCATION_EXTRA | LOCATION_GRAVE | LOCATION_REMOVED)
      .Where([e = call.e, tp = call.tp, leaving](Card c) {
        if (!c.IsType(TYPE_SYNCHRO) || !c.IsType(TYPE_TUNER) || !c.IsLevelBelow(7) ||
            !c.IsCanBeSpecialSummoned(e, tp)) {
          return false;
        }
        return c.IsLocation(LOCATION_EXTRA) ? Duel::GetLocationCountFromEx(tp, leaving, c) > 0
                                            : Duel::GetMZoneCount(tp, leaving) > 0;
      });
}

static bool spcon(const Call& call) { return call.ep == call.Opponent(); }

// The card sent must leave room for one of them.
static Query fuel(const Call& call) {
  return white_forest::Fuel(call).Where(
      [call](Card c) { return Duel::IsExistingMatchingCard(summonable(call, c)); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(
      CATEGORY_SPECIAL_SUMMON,
      CardsFrom(1, PLAYER_0, LOCATION_EXTRA | LOCATION_GRAVE | LOCATION_REMOVED));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable(call, Group()));
  if (tc) Duel::SpecialSummon(tc, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Effect recover = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_TOHAND)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                       .SetCountLimit(1, id)
                       .SetCondition(thcon)
                       .SetTarget(thtg)
                       .SetOperation(step::SendTargetsToHand)
                       .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).SetLabelObject(recover).Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::ToGrave(fuel))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14307929
