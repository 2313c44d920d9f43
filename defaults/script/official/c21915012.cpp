// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned: raise or lower this card's Level by the
// Level of its Tuner. Gains 400 ATK for each Level. If this Synchro Summoned card is sent to the
// Graveyard as Synchro Material, once per turn: the opponent takes 100 damage for each Level of the
// new monster, then you can add 1 Level 8 or lower monster with 600 DEF from your Deck to your
// hand.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c21915012 {

constexpr Passcode id = 21915012;

// A material may have two Levels for a Synchro Summon; the one that made up the sum counts.
static int level_used(Card tuner, Card synchro) {
  auto first_level = [synchro](Card c) { return c.GetSynchroLevel(synchro) & 0xffff; };
  int second_level = tuner.GetSynchroLevel(synchro) >> 16;
  int missing = synchro.GetLevel() - (synchro.GetMaterial() - tuner).GetSum(first_level);
  return second_level != 0 && second_level == missing ? second_level : first_level(tuner);
}

// Leaves the Tuner's Level in the label or, when several could have been the Tuner, those monsters
// in the label object.
static void find_tuner(Effect e, Card synchro) {
  AsMaterial as = {synchro, SUMMON_TYPE_SYNCHRO | MATERIAL_SYNCHRO, e.GetHandlerPlayer()};
  Group materials = synchro.GetMaterial();
  Card tuner = materials.Find(
      [&](Card c) { return !c.IsHasEffect(EFFECT_NONTUNER) && c.IsType(TYPE_TUNER, as); });
  if (!tuner) {
    Group candidates = materials.Filter(
        [&](Card c) { return c.IsType(TYPE_TUNER, as) || c.IsHasEffect(EFFECT_CAN_BE_TUNER); });
    if (candidates.size() > 1) {
      e.SetLabelObject(candidates);
      return;
    }
    tuner = candidates.GetFirst();
  }
  e.ClearLabelObject().SetLabel(tuner ? level_used(tuner, synchro) : 0);
}

static void choose_tuner(Effect e, Card synchro) {
  if (!e.HasLabelObject()) return;
  Card tuner =
      step::SelectOne(e.GetHandlerPlayer(), aux::Stringid(id, 5), e.GetLabelObject<Group>());
  Duel::HintSelection(tuner);
  e.SetLabel(level_used(tuner, synchro));
}

// A summon without materials, one only treated as a Synchro Summon say, runs no material check
// and leaves the Level of an earlier life's Tuner.
static void lvop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int levels = c.GetMaterialCount() > 0 ? call.e.GetLabelObject<Effect>().GetLabel() : 0;
  if (levels == 0) return;
  bool raise = Duel::SelectOption(call.tp, {aux::Stringid(id, 2), aux::Stringid(id, 3)}) == 0;
  step::Give(c, c, EFFECT_UPDATE_LEVEL, raise ? levels : -levels,
             RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool damcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsSynchroSummoned() &&
         c.IsLocation(LOCATION_GRAVE) && (call.r & REASON_SYNCHRO) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

// The new monster is the event's: this card may have moved on since and no longer know it. One that
// has left the field and come back since is another card, which this card did not become.
static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  Card synchro = step::KeptEventCards(call, call.eg).GetFirst();
  if (!synchro) return true;
  Duel::SetTargetCard(synchro);
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), synchro.GetLevel() * 100));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static bool thfilter(Card c) { return c.IsLevelBelow(8) && c.IsDefense(600) && c.IsAbleToHand(); }

static void damop(const Call& call) {
  Card synchro = step::FaceupTarget(call);
  if (!synchro || Duel::Damage(call.Opponent(), synchro.GetLevel() * 100, REASON_EFFECT) <= 0)
    return;
  Query monsters = Own(call.tp, LOCATION_DECK).Where(thfilter);
  step::OfferToHand(call.tp, aux::Stringid(id, 4), monsters);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Effect check = SingleEffect(c, EFFECT_MATERIAL_CHECK)
                     .SetLabel(0)
                     .SetValue(find_tuner)
                     .SetOperation(choose_tuner)
                     .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetLabelObject(check)
      .SetCondition(synchro_triggers::WasSynchroSummoned)
      .SetOperation(lvop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Card self) { return self.GetLevel() * 400; })
      .Register();

  ForcedTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE | CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21915012
