/*
 * Puts cards straight onto the board as a duel begins, without playing them. Lay sends each card
 * to a monster zone, the spell row or a pile, and dice choose the zone, the position and the way a
 * monster was summoned. A card that finds no zone falls back to a pile. Materials and equips need
 * their host on the field first, which is why LayWithHost lays the host before the card.
 */
#include "laying.h"

#include "library.h"
#include "log.h"
#include "piles.h"
#include "zones.h"

namespace runner {
namespace {

using engine::game;
using engine::kMonsterPlaces;
using engine::kSpellPlaces;

std::vector<int> MainZones() { return {0, 1, 2, 3, 4}; }

bool IsOfExtraDeck(CardType type) { return (type & TYPE_MONSTER) && (type & TYPE_EXTRA); }

void Begin(Card card, engine::Place place, Card host = {}) {
  game().LayOut(card, place, host);
  engine::Log(card, " of ", card->owner, " begins in the ", place.location, ", ", place.position);
}

// False when none of the zones is free.
bool PutInAZone(Card card, engine::Place place, std::vector<int> zones, Dice& dice) {
  // `zones` is a copy, so shuffling it leaves the caller's list alone.
  dice.Shuffle(zones);
  for (int zone : zones) {
    if (zone < 0 || !engine::IsZoneOpen(card->owner, place.location, zone)) continue;
    place.sequence = zone;
    Begin(card, place);
    return true;
  }
  return false;
}

SummonType SomeSummonOf(const PrintedData& monster, Dice& dice) {
  for (auto [kind, summon] : {std::pair(TYPE_FUSION, SUMMON_TYPE_FUSION),
                              {TYPE_RITUAL, SUMMON_TYPE_RITUAL},
                              {TYPE_SYNCHRO, SUMMON_TYPE_SYNCHRO},
                              {TYPE_XYZ, SUMMON_TYPE_XYZ},
                              {TYPE_LINK, SUMMON_TYPE_LINK}}) {
    if (monster.type & kind) return dice.Percent(90) ? summon : SUMMON_TYPE_SPECIAL;
  }
  // A level 7 Effect Monster that passes here is Tribute Summoned in 60 percent of cases, Special
  // Summoned in 32 and Pendulum Summoned in 8. Tokens and monsters that must be Special Summoned
  // never reach the last line.
  if ((monster.type & (TYPE_SPSUMMON | TYPE_TOKEN)) || dice.Percent(40)) {
    return dice.Percent(80) ? SUMMON_TYPE_SPECIAL : SUMMON_TYPE_PENDULUM;
  }
  return monster.level > 4 ? SUMMON_TYPE_TRIBUTE : SUMMON_TYPE_NORMAL;
}

// A monster asked for in the Extra Monster Zone goes there, whatever its kind: play can move one
// there, or Pendulum Summon it from the Extra Deck.
bool LayMonster(Card card, Location place_asked, Dice& dice, int hidden) {
  const CardType type = card->printed.type;
  Position position = dice.Percent(75) ? POS_FACEUP_ATTACK : POS_FACEUP_DEFENSE;
  if (!(type & TYPE_TOKEN) && dice.Percent(hidden)) position = POS_FACEDOWN_DEFENSE;
  // Must come last: it overrules both rolls above, as Link Monsters have no defense position and
  // cannot be face-down.
  if (type & TYPE_LINK) position = POS_FACEUP_ATTACK;
  const engine::Place place = {card->owner, LOCATION_MZONE, 0, position};
  // Each player keeps to the same one of the two Extra Monster Zones.
  const bool asked = place_asked == LOCATION_EMZONE;
  // If the Extra Monster Zone is taken, the main zones are tried next.
  const bool in_extra_zone = (asked || (IsOfExtraDeck(type) && dice.Percent(35))) &&
                             PutInAZone(card, place, {engine::kLeftExtraZone}, dice);
  if (!in_extra_zone && !PutInAZone(card, place, MainZones(), dice)) return false;

  // Announces the change to the engine before the fields are written directly.
  engine::NoteWriteTo(card);
  card->status |= STATUS_PROC_COMPLETE;
  card->summon_type = SomeSummonOf(card->printed, dice);
  card->summon_player = card->owner;
  card->summon_location = IsOfExtraDeck(type) ? LOCATION_EXTRA : LOCATION_HAND;
  if ((type & TYPE_GEMINI) && card.IsFaceup() && dice.Percent(60)) card.EnableGeminiStatus();
  return true;
}

// A card whose activation does something must be activated for real, as its other effects may
// count on what it did.
bool CanBeginFaceup(Card card) {
  const Effect activation = card.GetActivateEffect();
  return (card->printed.type & (TYPE_CONTINUOUS | TYPE_FIELD)) && activation &&
         !activation->operation;
}

bool LayInSpellRow(Card card, Dice& dice) {
  const CardType type = card->printed.type;
  engine::Place place = {card->owner, LOCATION_SZONE, 0, POS_FACEUP};
  if (type & TYPE_MONSTER) {
    // Monsters enter this row only as Pendulum Cards, in one of the two Pendulum Zones; others are
    // refused.
    place.pendulum_zone = true;
    return (type & TYPE_PENDULUM) &&
           PutInAZone(card, place, {engine::PendulumSequence(0), engine::PendulumSequence(1)},
                      dice);
  }
  // Cards that may begin face-up are still set in a quarter of cases.
  if (!CanBeginFaceup(card) || dice.Percent(25)) place.position = POS_FACEDOWN;
  return PutInAZone(card, place, type & TYPE_FIELD ? std::vector{engine::kFieldZone} : MainZones(),
                    dice);
}

void LayInPile(Card card, Location pile) {
  const CardType type = card->printed.type;
  if (type & TYPE_TOKEN) return;
  // A Fusion Monster meant for the hand goes to the Extra Deck, and a Spell meant for the Extra
  // Deck goes to the hand.
  if (!CanLieIn(type, pile)) pile = IsOfExtraDeck(type) ? LOCATION_EXTRA : LOCATION_HAND;
  // A Pendulum Monster without an Extra Deck type lies face-up in the Extra Deck, unlike the cards
  // that start there.
  const bool is_open = (pile & LOCATION_PUBLIC) || (pile == LOCATION_EXTRA && !IsOfExtraDeck(type));
  Begin(card, {card->owner, pile, engine::kOnTop, is_open ? POS_FACEUP : POS_FACEDOWN_DEFENSE});
  if (!is_open || !(type & TYPE_MONSTER)) return;
  engine::NoteWriteTo(card);
  // Counts the monster as properly summoned before, so that effects may revive it.
  card->status |= STATUS_PROC_COMPLETE;
}

}  // namespace

bool CanLieIn(CardType type, Location place) {
  if (type == TYPE_NONE) return false;
  if (place & kMonsterPlaces) return type & TYPE_MONSTER;
  // Stands after the monster zones, the only place where a Token can exist.
  if (type & TYPE_TOKEN) return false;
  if (place & kSpellPlaces) return type & (TYPE_SPELL | TYPE_TRAP | TYPE_PENDULUM);
  if (place == LOCATION_OVERLAY) return type & TYPE_MONSTER;
  if (place == LOCATION_EXTRA) return IsOfExtraDeck(type) || (type & TYPE_PENDULUM);
  return (place & LOCATION_PUBLIC) || !IsOfExtraDeck(type);
}

void Lay(Card card, Location place, Dice& dice, int hidden) {
  if (!(place & (kMonsterPlaces | kSpellPlaces | LOCATION_OVERLAY))) return LayInPile(card, place);
  const CardType type = card->printed.type;
  // A Pendulum Monster asked for in the spell row is laid there as a spell, and any other monster
  // goes to a monster zone.
  const bool as_monster =
      (type & TYPE_MONSTER) && !((place & kSpellPlaces) && (type & TYPE_PENDULUM));
  if (as_monster ? LayMonster(card, place, dice, hidden) : LayInSpellRow(card, dice)) return;
  // With its row full the card goes to the Deck, from where LayInPile redirects Extra Deck
  // monsters.
  LayInPile(card, LOCATION_DECK);
}

void LayUnder(Card material, Card xyz) {
  // The material goes to the controller of the Xyz Monster, whoever owns it.
  Begin(material, {xyz->place.controler, LOCATION_OVERLAY, engine::kOnTop, POS_FACEUP}, xyz);
}

void LayEquipped(Card equip, Card monster, Dice& dice) {
  if (!PutInAZone(equip, {equip->owner, LOCATION_SZONE, 0, POS_FACEUP}, MainZones(), dice)) {
    return LayInPile(equip, LOCATION_DECK);
  }
  // Monsters carry no equip rule of their own, so they need this before they are attached.
  if (equip->printed.type & TYPE_MONSTER) step::Give(monster, equip, EFFECT_EQUIP_LIMIT, true);
  if (equip->printed.type & TYPE_UNION) aux::SetUnionState(equip);
  Duel::Equip(equip->owner, equip, monster, {.step = true});
}

bool NeedsHost(Card monster, Location place) {
  return (place & (LOCATION_SZONE | LOCATION_STZONE)) && !(monster->printed.type & TYPE_PENDULUM);
}

void LayWithHost(Card card, Card host, Location place, Dice& dice) {
  // Zero percent hidden keeps the host face-up, as a face-down monster can hold neither equips nor
  // materials.
  Lay(host, LOCATION_MZONE, dice, 0);
  // The host found no zone and went to a pile, so there is nothing to attach to.
  if (!host.IsOnField()) return LayInPile(card, LOCATION_HAND);
  place == LOCATION_OVERLAY ? LayUnder(card, host) : LayEquipped(card, host, dice);
}

}  // namespace runner
