// Once per turn, you can Link Summon a Salamangreat Link monster from your Extra Deck using 1 Link
// monster you control with its name as the only material. Once per turn, at the start of damage
// calculation, if a monster of yours is battling: you can pay 1000 Life Points, then target 1
// face-up Link monster you control; its ATK becomes 0, and if it does, you gain Life Points equal
// to its original ATK.
#include "families/salamangreat.h"

namespace c1295111 {

constexpr Passcode id = 1295111;

// The face-up Link monsters of the player that bear the summoned monster's name as its Link
// material, and whose leaving gives it a zone.
static Group candidates(Card link, Player p) {
  AsMaterial as = {link, SUMMON_TYPE_LINK, p};
  Passcode name = link.GetCode();
  return Duel::GetMatchingGroup(Own(p, LOCATION_MZONE).Where([link, p, as, name](Card m) {
    return m.IsFaceup() && m.IsLinkMonster() && m.IsSummonCode(name, as) &&
           m.IsCanBeLinkMaterial(link, p) && Duel::GetLocationCountFromEx(p, m, link) > 0;
  }));
}

static Group forced(Card link, Player p, const std::any& extra) {
  return aux::GetMustBeMaterialGroup(p, REASON_LINK, link).Merge(MaterialOptionsIn(extra).required);
}

static bool lkcon(Effect, Card link, const std::any& extra) {
  if (!link) return true;
  Player p = link.GetControler();
  Group must = forced(link, p, extra);
  Group found = candidates(link, p);
  bool fits = must.size() == 1 ? found.IsContains(must.GetFirst()) : must.empty() && !found.empty();
  return fits && Duel::GetFlagEffect(p, id) == 0;
}

static bool lktg(const Call& call) {
  Player p = call.c.GetControler();
  Group must = forced(call.c, p, call.extra);
  Card material;
  if (!must.empty()) {
    if (must.size() > 1) return false;
    material = must.GetFirst();
  } else {
    Duel::Hint(HINT_SELECTMSG, p, HINTMSG_LMATERIAL);
    material = candidates(call.c, p).SelectUnselect(Group(), p, true);
    if (!material) return false;
  }
  call.e.SetLabelObject(Group(material));
  return true;
}

static void lkop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Group material = call.e.GetLabelObject<Group>();
  call.c.SetMaterial(material);
  Duel::SendtoGrave(material, REASON_MATERIAL | REASON_LINK);
  Duel::RegisterFlagEffect(call.c.GetControler(), id, RESET_PHASE | PHASE_END);
}

static bool granted(Effect, Card c) { return salamangreat::IsLink(c); }

static bool reccon(const Call& call) { return static_cast<bool>(Duel::GetBattleMonster(call.tp)); }

static Query lowered(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsLinkMonster() && !c.IsAttack(0);
  });
}

static bool rectg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, lowered(call));
  Card tc = step::Target(call.tp, HINTMSG_ATKDEF, lowered(call)).GetFirst();
  Duel::SetTargetParam(tc.GetBaseAttack());
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, tc.GetBaseAttack()));
  return true;
}

static void recop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsAttack(0)) return;
  step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, 0);
  if (!tc.IsAttack(0)) return;
  Duel::Recover(call.tp, tc.GetBaseAttack(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Effect procedure = SummonProcedure(c, LOCATION_EXTRA)
                         .SetDescription(aux::Stringid(id, 0))
                         .AddProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                         .SetCondition(lkcon)
                         .SetTarget(lktg)
                         .SetOperation(lkop)
                         .SetValue(SUMMON_TYPE_LINK);
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(LOCATION_FZONE)
      .SetTargetRange(LOCATION_EXTRA, LOCATION_NONE)
      .SetTarget(granted)
      .SetLabelObject(procedure)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(reccon)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c1295111
