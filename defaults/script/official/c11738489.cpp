// 3+ monsters with different Attributes. You can control only 1 card of this name. Its original
// ATK becomes 1000 for each material used for its Link Summon. Unaffected by other cards' effects.
// Once per turn: you can target 1 other monster on the field; destroy it, and if you do, Special
// Summon 1 DARK Cyberse Ignister Token to a Main Monster Zone of yours that this card points to.
#include "families/ignister.h"

namespace c11738489 {

constexpr Passcode id = 11738489;

static const MonsterData kToken = {.code = TOKEN_IGNISTER,
                                   .setcode = SET_IGNISTER,
                                   .type = TYPES_TOKEN,
                                   .attack = 0,
                                   .defense = 0,
                                   .level = 1,
                                   .race = RACE_CYBERSE,
                                   .attribute = ATTRIBUTE_DARK};

static bool different_attributes(const Group& materials, const AsMaterial& as) {
  return materials.CheckDifferentPropertyBinary([as](Card m) { return m.GetAttribute(as); });
}

static void atkop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLinkSummoned()) return;
  SingleEffect(c, EFFECT_SET_BASE_ATTACK)
      .SetValue(1000 * c.GetMaterialCount())
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
}

static bool immune(Effect e, Effect te) { return te.GetOwner() != e.GetHandler(); }

// Only Main Monster Zones that this card points to receive the token.
static Zones linked_main_zones(const Call& call) {
  return call.Handler().GetLinkedZone(call.tp) & ZONES_MMZ;
}

static bool destg(const Call& call) {
  Query others = Both(LOCATION_MZONE).Except(call.Handler());
  if (call.chkc) return others.Matches(call.chkc);
  if (call.IsProbe()) {
    Zones zones = linked_main_zones(call);
    Query freeing = others.Where([tp = call.tp, zones](Card m) {
      return Duel::GetMZoneCount(tp, m, {.user = tp, .zones = zones}) > 0;
    });
    return Duel::IsExistingTarget(freeing) &&
           Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken);
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, others);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1});
  return true;
}

static void desop(const Call& call) {
  Zones zones = linked_main_zones(call);
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE, {.user = call.tp, .zones = zones}) <= 0 ||
      !Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken)) {
    return;
  }
  Card token = Duel::CreateToken(call.tp, TOKEN_IGNISTER);
  Duel::SpecialSummon(token, call.tp, {.position = POS_FACEUP, .zones = zones});
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 3, .check = different_attributes});

  Watcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(atkop).Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immune).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {id, TOKEN_IGNISTER}};
}

}  // namespace c11738489
