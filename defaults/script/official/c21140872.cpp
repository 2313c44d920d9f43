// Red-Eyes Black Dragon + 1 Warrior monster. When a Red-Eyes monster declares an attack: you can
// target 1 Warrior monster in your Graveyard; equip it to this card, and it gives 200 ATK. When a
// card or effect that targets a card you control is activated: you can send 1 Equip Card you
// control to the Graveyard; negate the activation, and if you do, destroy that card. If this card
// is destroyed by battle or card effect: you can Special Summon the monsters that were equipped to
// it from your Graveyard.
#include "families/red_eyes.h"

namespace c21140872 {

constexpr Passcode id = 21140872;

static bool eqcon(const Call&) { return red_eyes::Is(Duel::GetAttacker()); }

static Query warriors(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([tp = call.tp](Card m) {
    return m.IsRace(RACE_WARRIOR) && m.IsMonster() && m.CheckUniqueOnField(tp) && !m.IsForbidden();
  });
}

static bool eqtg(const Call& call) {
  if (call.chkc) return warriors(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingTarget(warriors(call));
  }
  Group g = step::Target(call.tp, HINTMSG_EQUIP, warriors(call));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(g));
  return true;
}

static void eqop(const Call& call) {
  Card c = call.Handler();
  Card tc = step::RelatedTarget(call);
  if (!tc || !Duel::Equip(call.tp, tc, c)) return;
  step::Give(c, tc, EFFECT_EQUIP_LIMIT, [](Effect e, Card m) { return m == e.GetOwner(); });
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(200)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static bool negcon(const Call& call) {
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return !targets.empty() &&
         targets.IsExists([tp = call.tp](Card t) { return t.IsControler(tp) && t.IsOnField(); }) &&
         Duel::IsChainNegatable(call.ev);
}

static bool is_equip(Card c) { return c.IsType(TYPE_EQUIP); }

// The activated card is destroyed only while it is still where it activated: one that left while
// the link waited, for the hand say, or came back a new card, is spared.
static void negop(const Call& call) {
  if (Duel::NegateActivation(call.ev) && step::AnsweredCard(call)) {
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

static void record(const Call& call) {
  call.e.SetLabelObject(call.Handler().GetEquipGroup().Clone());
}

static bool has_record(const Call& call) {
  Effect recorder = call.e.GetLabelObject<Effect>();
  return recorder && recorder.HasLabelObject();
}

// The recorded monsters that went from their Spell & Trap Zone straight to the Graveyard: one that
// has moved on since, even back to the Graveyard, is no longer a monster that was equipped to it.
static Group revived(const Call& call) {
  if (!has_record(call)) return Group();
  Group g = call.e.GetLabelObject<Effect>().GetLabelObject<Group>();
  return g.Filter([tp = call.tp, summonable = step::Summonable(call)](Card m) {
    return m.IsLocation(LOCATION_GRAVE) && m.IsPreviousLocation(LOCATION_SZONE) &&
           m.IsControler(tp) && summonable(m);
  });
}

static bool spcon(const Call& call) { return (call.r & (REASON_EFFECT | REASON_BATTLE)) != 0; }

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return has_record(call) && step::HasRoom(call.tp) && !revived(call).empty() &&
           !Duel::IsEnvironment(CARD_NECROVALLEY);
  }
  Group g = revived(call);
  Duel::SetTargetCard(g);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(g));
  return true;
}

static void spop(const Call& call) {
  Group g = Duel::GetTargetCards(call.e);
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (room <= 0) return;
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT)) room = 1;
  if (g.size() > room) g = step::Select(call.tp, HINTMSG_SPSUMMON, g, room);
  Duel::SpecialSummon(g, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(
      c, {{CARD_REDEYES_B_DRAGON, 1}, {[](Card m) { return m.IsRace(RACE_WARRIOR); }, 1}});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::ToGrave(Yours(LOCATION_SZONE, is_equip)))
      .SetTarget(step::DeclareNegateAndDestroy)
      .SetOperation(negop)
      .Register();

  Effect recorder = Watcher(c, EVENT_LEAVE_FIELD_P)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                        .SetOperation(record)
                        .Register();
  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetLabelObject(recorder)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_NECROVALLEY},
          .listed_series = {SET_RED_EYES},
          .material_setcode = {SET_RED_EYES}};
}

}  // namespace c21140872
