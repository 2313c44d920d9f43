// This card also bears the name 10000050. Target 1 face-up Dark Magician monster you control:
// Fusion Summon 1 Fusion monster that lists it as material, using it alone. You can activate only 1
// card of this name per turn.
#include "card_script.h"

namespace c1784686 {

// A monster qualifies as a target only if some Fusion Monster in the Extra Deck can be summoned
// with it alone. Targeting and resolution share one query for this, so activate tests the Extra
// Deck again against the monster as it is by then.
constexpr Passcode id = 1784686;
constexpr Passcode kAlsoNamed = 10000050;
constexpr SummonOptions kFusionSummon = {.type = SUMMON_TYPE_FUSION};

static Query fusions(const Call& call, Card material) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_EXTRA)
      .Where([tp, material](Card c) {
        // The material is passed in so that the zone it will vacate counts as free.
        if (Duel::GetLocationCountFromEx(tp, material, c) <= 0) return false;
        if (!c.IsType(TYPE_FUSION) || !c.ListsCodeAsMaterial(material.GetCode())) return false;
        // Other effects may force certain cards to be used as material. With one material in
        // total, an empty group passes, a group holding just this monster passes, and a group of
        // two fails.
        Group must = aux::GetMustBeMaterialGroup(tp, REASON_FUSION, c);
        return must.empty() || (must.size() == 1 && must.IsContains(material));
      })
      .Where(step::Summonable(call, kFusionSummon));
}

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_DARK_MAGICIAN) && c.IsMonster() &&
           c.IsCanBeFusionMaterial() && Duel::IsExistingMatchingCard(fusions(call, c));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return call.chkc->IsControler(call.tp) && materials(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(materials(call));
  step::Target(call.tp, HINTMSG_FMATERIAL, materials(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsCanBeFusionMaterial() || tc.IsImmuneToEffect(call.e)) return;
  Card fusion = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fusions(call, tc));
  if (!fusion) return;
  // The material is recorded on the Fusion Monster before it leaves the field and before the
  // summon, so effects that look at the materials find it.
  fusion.SetMaterial(Group::FromCards({tc}));
  Duel::SendtoGrave(tc, REASON_EFFECT | REASON_MATERIAL | REASON_FUSION);
  // Makes the sending and the summon count as happening one after the other, not at the same time.
  Duel::BreakEffect();
  if (Duel::SpecialSummon(fusion, call.tp, kFusionSummon) > 0) fusion.CompleteProcedure();
}

static void initial_effect(Card c) {
  // The added name cannot be negated, nor copied along with the card's other effects.
  SingleEffect(c, EFFECT_ADD_CODE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(kAlsoNamed)
      .Register();

  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARK_MAGICIAN}};
}

}  // namespace c1784686
