/*
 * Makes the card in a short-lived duel and reads off what a sweep can use: its activated effects,
 * the archetypes and cards its script names, and the cards related to it. Study runs the steps in
 * a fixed order, each adding to one Subject. The archetypes and names gathered from the module
 * decide which rows FindRelatives looks at, so the module comes first. The finished Subject holds
 * codes and plain data but no Card, and so can outlive the duel it was read in.
 */
#include "subject.h"

#include <algorithm>
#include <iterator>

#include "constant_names.h"
#include "random_player.h"

namespace runner {
namespace {

// Keeps the order of first appearance: adding 5, 7, 5 to a list that holds 7 leaves 7, 5.
template <class T, class Items>
void AddNew(std::vector<T>& list, const Items& items) {
  for (T item : items) {
    if (!std::ranges::count(list, item)) list.push_back(item);
  }
}

void StudyEffects(Card card, Subject& subject) {
  int number = 0;
  for (Effect effect : card->effects) {
    // Counts effects that are not activated too, so a card whose second and fourth effects are
    // activated lists them as 2 and 4.
    ++number;
    const auto event = static_cast<EventCode>(effect->code.value);
    if (effect.IsActivated()) {
      subject.effects.push_back({number, effect->type, event, effect->range, effect->description});
    }
    // A permit for counters has the counter's kind added to its code: EFFECT_COUNTER_PERMIT + 3
    // gives kind 3. The bare constant gives 0 and is passed over.
    const int counter = effect->code.value - EFFECT_COUNTER_PERMIT;
    if (effect->type & EFFECT_TYPE_ACTIONS) {
      subject.events.push_back(event);
    } else if (counter > 0 && counter < COUNTER_NEED_ENABLE) {
      AddNew(subject.counters, std::array{CounterKind(counter)});
    }
  }
}

void StudyModule(const Module& module, Subject& subject) {
  AddNew(subject.archetypes, module.listed_series);
  AddNew(subject.archetypes, module.material_setcode);
  AddNew(subject.archetypes, subject.printed.setcodes);
  AddNew(subject.kinds, module.listed_card_types);
  AddNew(subject.counters, module.counter_list);
  AddNew(subject.counters, module.counter_place_list);
  AddNew(subject.named, module.listed_names);
  AddNew(subject.named, module.material);
  AddNew(subject.named, module.fit_monster);
  // Added unchecked; FindRelatives drops the codes that the database does not have.
  AddNew(subject.named, std::array{module.material_trap, module.assault_mode});
}

// BelongsTo gets the card's own setcode first and the archetype second. With no archetypes, no
// card passes.
bool IsOfAny(const PrintedData& card, const std::vector<Archetype>& archetypes) {
  return std::ranges::find_first_of(card.setcodes, archetypes, BelongsTo) != card.setcodes.end();
}

// Only the cards of its family and of its archetypes' bases are looked at.
void FindRelatives(const engine::CardDatabase& database, Subject& subject) {
  const Passcode code = subject.printed.code;
  // WishFinder::Search dereferences what the database finds for a named code, so each one left
  // here must be in it.
  std::erase_if(subject.named, [&](Passcode name) { return name == code || !database.Find(name); });
  const std::string_view family = database.FamilyOf(code);
  const Catalogue& catalogue = *subject.catalogue;
  Catalogue::Rows near = catalogue.OfFamily(family);
  for (const Archetype archetype : subject.archetypes) {
    const Catalogue::Rows& kin = catalogue.OfBase(archetype);
    near.insert(near.end(), kin.begin(), kin.end());
  }
  // A card may come from its family and from several archetypes. Sorting brings equal rows
  // together for unique: 5, 9, 2, 5 becomes 2, 5, 9.
  std::ranges::sort(near);
  near.erase(std::ranges::unique(near).begin(), near.end());
  catalogue.Examine(near.size());
  // The rows of its family hold the cards that its script names, listed or not.
  const Catalogue::Rows& own = catalogue.OfFamily(family);
  // The merge needs both lists in ascending order, and takes a row found in both once.
  std::ranges::set_union(catalogue.Distinct(), own, std::back_inserter(subject.searched));
  for (const std::uint32_t place : near) {
    const PrintedData& card = catalogue.Cards()[place];
    if (card.code == code || (card.type & TYPE_TOKEN)) continue;
    // Rows were gathered by base or family, so the archetype itself is still to be tested.
    if (IsOfAny(card, subject.archetypes)) subject.kin.push_back(card.code);
    if (database.FamilyOf(card.code) != family) continue;
    subject.family.push_back(card.code);
    // Modules are asked for only within the family. A card that passes this test and the one for
    // archetypes is in kin twice.
    if (std::ranges::count(engine::game().ModuleOf(card.code).listed_names, code)) {
      subject.kin.push_back(card.code);
    }
  }
}

// Equip Spells that admit the subject but not any monster: those meant for its kind, say.
void FindOwnEquips(const CardPool& pool, Card card, Subject& subject) {
  if (!(subject.printed.type & TYPE_MONSTER)) return;
  // The yardstick: an Equip Spell that also admits this ordinary monster is not special to the
  // subject.
  const Card anyone =
      engine::game().NewCard(PLAYER_0, PrintedData{.type = TYPE_MONSTER | TYPE_NORMAL,
                                                   .attribute = ATTRIBUTE_EARTH,
                                                   .race = RACE_WARRIOR,
                                                   .level = 4,
                                                   .attack = 1000,
                                                   .defense = 1000});
  for (const ScriptEntry& script : pool.scripts.cards) {
    const PrintedData* printed = pool.database.Find(script.code);
    // Both bits must be set; testing for either one would let every Spell through.
    if (!printed || (printed->type & (TYPE_SPELL | TYPE_EQUIP)) != (TYPE_SPELL | TYPE_EQUIP)) {
      continue;
    }
    const Card equip = engine::game().NewCard(PLAYER_0, script.code);
    if (equip.CheckEquipTarget(card) && !equip.CheckEquipTarget(anyone)) {
      subject.equips.push_back(script.code);
    }
  }
}

}  // namespace

std::string ActivatedEffect::Text() const {
  std::string text = "effect " + std::to_string(number) + ": ";
  // The first match wins, and whatever is neither an activation, ignition nor quick is called a
  // trigger.
  text += type & EFFECT_TYPE_ACTIVATE                          ? "activation"
          : type & EFFECT_TYPE_IGNITION                        ? "ignition"
          : type & (EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F) ? "quick"
                                                               : "trigger";
  if (event != EVENT_NONE && event != EVENT_FREE_CHAIN) text += " on " + engine::NameOf(event);
  if (range && !(type & EFFECT_TYPE_ACTIVATE)) text += " in " + engine::NameOf(range);
  if (description != STRING_NONE) text += ", described as " + engine::NameOf(description);
  return text;
}

// The pointers lead into effects, so they hold only while that vector is not resized. Ask again
// after a round, since effects may have been resolved.
std::vector<ActivatedEffect*> Subject::Unresolved() {
  std::vector<ActivatedEffect*> open;
  for (ActivatedEffect& effect : effects) {
    if (!effect.resolved) open.push_back(&effect);
  }
  return open;
}

Subject Study(const CardPool& pool, const Catalogue& catalogue, Passcode code) {
  // Fixed dice: what is learned of a card does not vary with the seed of the sweep.
  RandomPlayer players(Dice(0, 0));
  engine::Observer nobody;  // a fault here shows again in every round
  engine::Game duel({}, pool.database, pool.scripts, players, nobody);
  const Card card = duel.NewCard(PLAYER_0, code);
  // The printed data goes in first because the later steps read its setcodes, code and type. The
  // Subject keeps a pointer to the catalogue, which must outlive it.
  Subject subject = {.catalogue = &catalogue, .printed = card->printed};
  StudyEffects(card, subject);
  StudyModule(*card->module, subject);
  FindRelatives(pool.database, subject);
  FindOwnEquips(pool, card, subject);
  return subject;
}

}  // namespace runner
