// 1 monster in your hand + 1 monster on your field + 1 monster, all with different names. Must
// first be Fusion Summoned. If this card is Fusion Summoned by a Spell's effect: you can draw 1
// card for each material that was in your hand, then destroy 1 card your opponent controls for each
// material that was on your field; once per turn. While Polymerization is in your Graveyard, your
// opponent cannot target this card with card effects.
#include "card_script.h"

namespace c11321089 {

constexpr Passcode id = 11321089;

// Asked only for a Fusion Summon; a bare question of whether the card can be material is not.
static bool from(Card c, const AsMaterial& as, Location place) {
  return as.type == MATERIAL_FUSION || c.IsLocation(place);
}

static bool in_hand(Card c, const AsMaterial& as, const Group& chosen) {
  return from(c, as, LOCATION_HAND) && aux::HasNameOfItsOwn(c, as, chosen);
}

static bool on_field(Card c, const AsMaterial& as, const Group& chosen) {
  return from(c, as, LOCATION_ONFIELD) && aux::HasNameOfItsOwn(c, as, chosen);
}

static bool matcheck(Card c, const AsMaterial& as, bool) {
  bool by_fusion = (as.type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION;
  if (!by_fusion || !as.summoned.IsLocation(LOCATION_EXTRA)) return true;
  return c.IsLocation(LOCATION_HAND | LOCATION_ONFIELD) && c.IsControler(as.player);
}

static void count_materials(Effect e, Card c) {
  Group materials = c.GetMaterial();
  e.SetLabel({materials.FilterCount([](Card m) { return m.IsLocation(LOCATION_HAND); }),
              materials.FilterCount(&Card::IsOnField)});
}

// A summon only treated as a Fusion Summon runs no material check and leaves the counts of an
// earlier one.
static bool drcon(const Call& call) {
  Card c = call.Handler();
  return c.IsFusionSummoned() && c.GetMaterialCount() > 0 && call.re && call.re.IsSpellEffect();
}

struct Counts {
  int hand;
  int field;
};

static Counts counts(const Call& call) {
  Effect check = call.e.GetLabelObject<Effect>();
  return {check.GetLabel(0), check.GetLabel(1)};
}

static bool drtg(const Call& call) {
  auto [h, f] = counts(call);
  Group theirs = Duel::GetFieldGroup(call.Opponent(), LOCATION_ONFIELD);
  if (call.IsProbe()) {
    return h > 0 && f > 0 && Duel::IsPlayerCanDraw(call.tp, h) && theirs.size() >= f;
  }
  Duel::SetTargetPlayer(call.tp);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, h));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = theirs, .count = f});
  return true;
}

static void drop(const Call& call) {
  auto [h, f] = counts(call);
  Player p = Chain::GetTargetPlayer().value_or(call.tp);
  if (Duel::Draw(p, h, REASON_EFFECT) != h) return;
  Group theirs = Duel::GetFieldGroup(call.Opponent(), LOCATION_ONFIELD);
  if (theirs.size() < f) return;
  Group destroyed = step::Select(call.tp, HINTMSG_DESTROY, theirs, f);
  Duel::HintSelection(destroyed);
  Duel::Destroy(destroyed, REASON_EFFECT);
}

static bool polymerization_in_grave(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandler().GetControler(), LOCATION_GRAVE).Where([](Card m) {
        return m.IsCode(CARD_POLYMERIZATION);
      }));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Effect materials = Fusion::AddProcMix(c, {in_hand, on_field, aux::HasNameOfItsOwn});
  if (!c.IsStatus(STATUS_COPYING_EFFECT)) materials.SetValue(matcheck);
  c.AddMustFirstBeFusionSummoned();

  Effect check = SingleEffect(c, EFFECT_MATERIAL_CHECK)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                     .SetValue(count_materials)
                     .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetLabelObject(check)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .AddProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCondition(polymerization_in_grave)
      .SetValue(aux::tgoval)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_POLYMERIZATION}};
}

}  // namespace c11321089
