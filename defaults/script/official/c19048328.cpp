// 1 Tuner + 1+ non-Tuner monsters. If this card is Synchro Summoned: your opponent cannot activate
// the effects of monsters with the same original Attribute as the Yang Zing monsters used as its
// material, while this card is face-up on the field. If this Synchro Summoned card is destroyed by
// battle or card effect and sent to the Graveyard: you can add 1 Tuner from your Deck to your hand.
// Once per turn, if a monster your opponent controls is destroyed by battle or card effect: you can
// Special Summon 1 Wyrm monster from your Deck in Defense Position, with the same original
// Attribute as one of those destroyed monsters.
#include "families/yang_zing.h"

namespace c19048328 {

constexpr Passcode id = 19048328;

static void matcheck(Effect e, Card c) {
  std::int64_t attributes = c.GetMaterial().Filter(yang_zing::Is).GetBitwiseOr([](Card m) {
    return m.GetOriginalAttribute();
  });
  e.SetLabel(attributes);
}

static bool lockval(Effect e, Effect re, Player) {
  Effect check = e.GetLabelObject<Effect>();
  return re.IsMonsterEffect() &&
         (re.GetHandler().GetOriginalAttribute() & check.GetLabel<Attribute>()) != ATTRIBUTE_NONE;
}

// A summon without materials, one only treated as a Synchro Summon say, runs no material check
// and leaves the attributes of an earlier life.
static bool lockcon(const Call& call) {
  Card c = call.Handler();
  return c.IsSynchroSummoned() && c.GetMaterialCount() > 0;
}

static void lockop(const Call& call) {
  Card c = call.Handler();
  Effect check = call.e.GetLabelObject<Effect>();
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetLabelObject(check)
      .SetValue(lockval)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  for (StringId text : aux::GetAttributeStrings(check.GetLabel<Attribute>())) {
    c.RegisterFlagEffect(0, RESET_EVENT | RESETS_STANDARD,
                         {.property = EFFECT_FLAG_CLIENT_HINT, .label = 0, .description = text});
  }
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         c.IsPreviousLocation(LOCATION_MZONE) && c.IsSynchroSummoned();
}

static bool tuner(Card c) { return c.IsMonster() && c.IsType(TYPE_TUNER); }

// The printed attributes of the opponent's monsters of this event that were destroyed by battle or
// by a card effect.
static Attribute destroyed_attributes(const Call& call) {
  return static_cast<Attribute>(call.eg
                                    .Filter([tp = call.tp](Card c) {
                                      return c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
                                             c.GetOriginalAttribute() != ATTRIBUTE_NONE &&
                                             c.IsPreviousLocation(LOCATION_MZONE) &&
                                             c.IsPreviousControler(tp.Opponent());
                                    })
                                    .GetBitwiseOr([](Card c) { return c.GetOriginalAttribute(); }));
}

// Stored only for an event that the summon answers, while the event's cards are as they were
// destroyed: the Equip Spell that the rules destroy after its monster must not empty it.
static bool spcon(const Call& call) {
  Attribute attributes = destroyed_attributes(call);
  if (attributes == ATTRIBUTE_NONE) return false;
  call.e.SetLabel(attributes);
  return true;
}

static Query wyrms_of(const Call& call, Attribute attributes) {
  return Own(call.tp, LOCATION_DECK).Where([attributes](Card c) {
    return c.IsMonster() && c.IsRace(RACE_WYRM) &&
           (c.GetOriginalAttribute() & attributes) != ATTRIBUTE_NONE;
  });
}

// What the operation summons from: the attributes kept in the label as the trigger is activated.
static Query wyrms(const Call& call) { return wyrms_of(call, call.e.GetLabel<Attribute>()); }

const SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

// What a waiting trigger answers: the attributes of its own event, and those stored at the latest
// destruction that the summon answers, which came at the same moment (a second monster destroyed by
// the same effect) or was its own, read while its cards had yet to move on. They are kept as the
// trigger is activated, after which no other destruction is answered this turn.
static Attribute answered_attributes(const Call& call) {
  return call.e.GetLabel<Attribute>() | destroyed_attributes(call);
}

static bool sptg(const Call& call) {
  Attribute attributes = answered_attributes(call);
  if (!call.IsProbe()) call.e.SetLabel(attributes);
  return step::FindToSummon(
      call, wyrms_of(call, attributes).Where(step::Summonable(call, kDefense)), PLAYER_0);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  Effect check = SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(lockcon)
      .SetLabelObject(check)
      .SetOperation(lockop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, tuner), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(thcon)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(wyrms, kDefense, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YANG_ZING}};
}

}  // namespace c19048328
