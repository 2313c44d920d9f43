// 1 Tuner + 1 or more non-Tuners. If Synchro Summoned: discard 1 card; Special Summon 1 of this
// card's materials from your Graveyard as a Tuner. In the Graveyard: discard 2 cards; Special
// Summon this card, but banish it when it leaves the field. Each once per turn.
#include <algorithm>

#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c15123983 {

constexpr Passcode id = 15123983;

// The materials are kept as the summon ends, with their field ids: this card may move on before
// its trigger's link is made and then forget them, and a material that has moved since is another
// card.
static bool matcon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsSynchroSummoned() || c.GetMaterialCount() == 0) return false;
  Group used = c.GetMaterial();
  std::vector<int> ids;
  for (Card material : used) ids.push_back(material.GetRealFieldID());
  call.e.SetLabels(ids).SetLabelObject(used);
  return true;
}

// A material of an earlier summon of this card names it too, but is not among those kept.
static Query materials(const Call& call) {
  Group used = call.e.HasLabelObject() ? call.e.GetLabelObject<Group>() : Group();
  std::vector<int> ids = call.e.GetLabels();
  return Own(call.tp, LOCATION_GRAVE).Where([used, ids, synchro = call.Handler()](Card c) {
    return used.IsContains(c) && std::ranges::find(ids, c.GetRealFieldID()) != ids.end() &&
           c.IsMonster() && c.IsReason(REASON_SYNCHRO) && c.IsReason(REASON_MATERIAL) &&
           c.IsReasonCard(synchro);
  });
}

static void matop(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp)) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, materials(call).Where(step::Summonable(call)));
  if (monster && Duel::SpecialSummonStep(monster, call.tp)) {
    synchro_triggers::MakeTuner(call.Handler(), monster, RESET_EVENT | RESETS_STANDARD);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(matcon)
      .SetCost(Cost::Discard())
      .Does(action::Summon(materials, {}, action::Chosen::kForNoPlayer))
      .SetOperation(matop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Discard({}, 2))
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15123983
