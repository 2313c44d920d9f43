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

// The opponent's monsters of an event that were destroyed by battle or by a card effect.
static bool counts(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.GetOriginalAttribute() != ATTRIBUTE_NONE &&
         c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp.Opponent());
}

static Attribute attributes_of(const Group& monsters) {
  return static_cast<Attribute>(
      monsters.GetBitwiseOr([](Card c) { return c.GetOriginalAttribute(); }));
}

// Stored only for an event that the summon answers, while the event's cards are as they were
// destroyed: the Equip Spell that the rules destroy after its monster must not empty it. The label
// holds their printed attributes, then the field ids of every monster that counted so far, which
// the label object holds: one that has moved on since is another card.
static bool spcon(const Call& call) {
  Group counting = call.eg.Filter([tp = call.tp](Card c) { return counts(c, tp); });
  if (counting.empty()) return false;
  Group kept = call.e.HasLabelObject() ? call.e.GetLabelObject<Group>() : Group();
  std::vector<int> labels = call.e.GetLabels();
  if (labels.empty()) labels.push_back(0);
  labels[0] = static_cast<int>(attributes_of(counting));
  for (Card c : counting) {
    kept.AddCard(c);
    labels.push_back(c.GetRealFieldID());
  }
  call.e.SetLabels(labels).SetLabelObject(kept);
  return true;
}

static Query wyrms_of(const Call& call, Attribute attributes) {
  return Own(call.tp, LOCATION_DECK).Where([attributes](Card c) {
    return c.IsMonster() && c.IsRace(RACE_WYRM) &&
           (c.GetOriginalAttribute() & attributes) != ATTRIBUTE_NONE;
  });
}

// The attributes that a link answers, kept on the link as the trigger is activated: a second link
// of the same summon writes the label anew before the first resolves.
struct Answered {
  Attribute attributes = ATTRIBUTE_NONE;
};

// What the operation summons from: the attributes kept as its link was activated.
static Query wyrms(const Call& call) {
  return wyrms_of(call, call.e.GetChainData<Answered>().attributes);
}

const SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

// What a waiting trigger answers: the attributes stored at the latest destruction that the summon
// answers, and those of its own event's monsters that counted there and have not moved since, which
// came at the same moment (a second monster destroyed by the same effect) or were its own. They
// are kept as the trigger is activated, after which no other destruction is answered this turn.
static Attribute answered_attributes(const Call& call) {
  if (!call.e.HasLabelObject()) return ATTRIBUTE_NONE;
  Group kept = call.e.GetLabelObject<Group>();
  std::vector<int> labels = call.e.GetLabels();
  Group own = call.eg.Filter([&kept, &labels](Card c) {
    return kept.IsContains(c) &&
           std::find(labels.begin() + 1, labels.end(), c.GetRealFieldID()) != labels.end();
  });
  return call.e.GetLabel<Attribute>() | attributes_of(own);
}

static bool sptg(const Call& call) {
  Attribute attributes = answered_attributes(call);
  if (!call.IsProbe()) {
    std::vector<int> labels = call.e.GetLabels();
    if (labels.empty()) labels.push_back(0);
    labels[0] = static_cast<int>(attributes);
    call.e.SetLabels(labels);
    call.e.GetChainData<Answered>().attributes = attributes;
  }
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
