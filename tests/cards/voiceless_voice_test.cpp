/*
 * Plays short scripted duels on a simulated board to check three cards, the hub, the Warrior and
 * the Dragon, that work around Ritual Monsters. A test places cards, starts an action on a Board,
 * strings the expected triggers, choices and mid-chain events onto it, and ends with Resolve;
 * results are read only after that. Cards built from bare properties serve as partners and decoys,
 * so that one property decides the outcome. Once-per-turn limits belong to a Board, which is why
 * some tests open a second one for their other case.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kWarrior = 10774240, kDragon = 10804018, kHub = 25801745;

// It has no setcode, so the hub has to accept it by card type, attribute and race alone.
const Plain kLightDragonRitual = {.type = TYPE_RITUAL | TYPE_EFFECT,
                                  .attribute = ATTRIBUTE_LIGHT,
                                  .race = RACE_DRAGON,
                                  .level = 8};
const Plain kContinuous = {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_VOICELESS_VOICE}};

// A blank Spell given the Ritual procedure, so the tests need no real Ritual Spell. The caller
// must supply a Ritual Monster in the hand and enough Tributes before activating it.
Card PlaceRitualSpell(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
  Ritual::AddProcGreater(spell);
  return spell;
}

// Alone it is the whole Tribute of a Level 8 LIGHT Dragon, but not of a DARK one.
TEST(VoicelessVoice, TheHubIsAWholeTributeForALightWarriorOrDragon) {
  for (Attribute attribute : {ATTRIBUTE_LIGHT, ATTRIBUTE_DARK}) {
    Board board;
    Card hub = board.Place(me, LOCATION_MZONE, kHub);
    Plain ritual = kLightDragonRitual;
    // Only the attribute differs between the two passes, so the refusal can have no other cause.
    ritual.attribute = attribute;
    Card monster = board.Place(me, LOCATION_HAND, ritual);
    Card spell = PlaceRitualSpell(board);
    if (attribute == ATTRIBUTE_LIGHT) {
      // The hub is Tributed first and triggers once the monster has arrived, which is why it can
      // end up on the field again.
      board.Activate(spell).Choose({hub}).Trigger(hub).Resolve();
      EXPECT_TRUE(monster.IsRitualSummoned());
      EXPECT_TRUE(hub.IsLocation(LOCATION_MZONE));  // and back it comes
    } else {
      // The hub is the only possible Tribute here, so once it stops counting as the whole Level 8
      // the Spell has no legal play.
      EXPECT_FALSE(board.CanActivate(spell));
    }
  }
}

// It places a Voiceless Voice Continuous card face-up, once per turn by its name; with the zones
// filled meanwhile it places nothing.
TEST(VoicelessVoice, TheHubPlacesAContinuousCardFromTheDeck) {
  Board board;
  Card hub = board.Place(me, LOCATION_HAND, kHub);
  Card placed = board.Place(me, LOCATION_DECK, kContinuous);
  // A decoy: it has the right archetype but is not Continuous.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VOICELESS_VOICE}});
  board.Summon(hub).Trigger(hub).Resolve();
  EXPECT_TRUE(placed.IsLocation(LOCATION_SZONE) && placed.IsFaceup() && placed.IsControler(me));
  // The Deck needs a fresh target, or the second hub would stay silent for want of a card and the
  // limit would go untested.
  board.Place(me, LOCATION_DECK, kContinuous);
  Card second = board.Place(me, LOCATION_GRAVE, kHub);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  Board full;
  Card other = full.Place(me, LOCATION_HAND, kHub);
  Card left = full.Place(me, LOCATION_DECK, kContinuous);
  // Four of the five zones are filled, so the effect can still be activated; the fifth is taken
  // before it resolves.
  full.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  full.Summon(other)
      .Trigger(other)
      .Meanwhile([&] { full.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

// It returns when such a Ritual Monster arrives face-up on my field, not on the opponent's.
TEST(VoicelessVoice, TheHubReturnsForALightRitualOnItsSide) {
  Board board;
  Card hub = board.Place(me, LOCATION_GRAVE, kHub);
  Card theirs = board.Place(opponent, LOCATION_HAND, kLightDragonRitual);
  // The refusal is checked first, while the hub is still in the Graveyard; after its return the
  // check would prove nothing. Ignoring the revive limit lets an effect summon a Ritual Monster
  // that was never Ritual Summoned.
  board.SummonByEffect(theirs, {.ignore_revive_limit = true}).NeverOffering(hub).Resolve();
  Card mine = board.Place(me, LOCATION_HAND, kLightDragonRitual);
  board.SummonByEffect(mine, {.ignore_revive_limit = true})
      .Trigger(hub)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, hub, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(hub.IsLocation(LOCATION_MZONE));
}

// A hub in my Graveyard is enough for the gain of 2050, from 2000 to 4050.
TEST(VoicelessVoice, TheWarriorGainsAtkWhileTheHubIsFaceup) {
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, kWarrior);
  EXPECT_EQ(warrior.GetAttack(), 2000);
  Card hub = board.Place(me, LOCATION_GRAVE, kHub);
  EXPECT_EQ(warrior.GetAttack(), 4050);
  board.Banish(me, hub).Resolve();
  // The last reading covers three hubs that must not count: the banished one, the opponent's and
  // my face-down one.
  board.Place(opponent, LOCATION_MZONE, kHub);
  board.Place(me, LOCATION_MZONE, kHub, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_EQ(warrior.GetAttack(), 2000);
}

TEST(VoicelessVoice, TheWarriorSearchesWhenRitualSummoned) {
  Board board;
  Card warrior = board.Place(me, LOCATION_HAND, kWarrior);
  Card spell = PlaceRitualSpell(board);
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 8});
  // It is DARK on purpose: unlike the hub's effects, the search does not ask for LIGHT.
  Card wanted = board.Place(
      me, LOCATION_DECK,
      {.type = TYPE_RITUAL | TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON});
  Card hub = board.Place(me, LOCATION_DECK, kHub);
  Card warrior_ritual = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT});
  // Two decoys missing from the offered list: a Ritual Monster of the wrong race, and a Spell that
  // has only the archetype.
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT, .race = RACE_FIEND});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_VOICELESS_VOICE}});
  board.Activate(spell)
      .Choose({tribute})
      .Trigger(warrior)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({wanted, hub, warrior_ritual})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
}

// The negation needs the hub face-up on the field, and destroys only a card still in place.
TEST(VoicelessVoice, TheWarriorNegatesWhileTheHubIsOnTheField) {
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, kWarrior);
  // The Graveyard is enough for the ATK gain but not for the negation, so the Warrior must stay
  // silent here.
  board.Place(me, LOCATION_GRAVE, kHub);
  Card first = board.PlaceQuick(opponent);
  board.Activate(first).NeverOffering(warrior).Resolve();
  board.Place(me, LOCATION_MZONE, kHub);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
  board.Activate(spell).Respond(warrior).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // Warrior and hub are both still in place, so this silence comes from the negation having been
  // used this turn.
  Card again = board.PlaceQuick(opponent);
  board.Activate(again).NeverOffering(warrior).Resolve();
}

TEST(VoicelessVoice, TheWarriorOnlyNegatesACardThatLeft) {
  Board board;
  Card warrior = board.Place(me, LOCATION_MZONE, kWarrior);
  board.Place(me, LOCATION_MZONE, kHub);
  // The Recover action makes the negation visible: had the effect resolved, the opponent would
  // stand at 8500 instead of 8000.
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(monster)
      .Respond(warrior)
      .Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// It draws 2 and discards 1; the hub is asked for only when it is activated.
TEST(VoicelessVoice, TheDragonDrawsTwoAndDiscardsOne) {
  Board board;
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  Card hub = board.Place(me, LOCATION_MZONE, kHub);
  Card spell = PlaceRitualSpell(board);
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 6});
  board.Activate(spell)
      .Choose({tribute})
      .Trigger(dragon)
      .Meanwhile([&] { Duel::Remove(hub, POS_FACEUP, REASON_EFFECT); })
      .ChooseAny()
      .Resolve();
  // The Dragon and the Spell have left the hand, so 2 drawn less 1 discarded leaves 1; the Deck
  // goes from 5 to 3.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 3);

  // The same summon with no hub: the Dragon must not even be offered its trigger.
  Board without;
  Card other = without.Place(me, LOCATION_HAND, kDragon);
  Card second = PlaceRitualSpell(without);
  Card fodder = without.Place(me, LOCATION_MZONE, {.level = 6});
  without.Activate(second).Choose({fodder}).NeverOffering(other).Resolve();
}

TEST(VoicelessVoice, TheDragonDrawsNothingMoreWhenTheDeckIsShort) {
  Board board;
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  board.Place(me, LOCATION_MZONE, kHub);
  Card kept = board.Place(me, LOCATION_HAND, Plain{});
  Card spell = PlaceRitualSpell(board);
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 6});
  board.Activate(spell)
      .Choose({tribute})
      .Trigger(dragon)
      .Meanwhile([] {
        // Leaves a single card in the Deck after the activation, so drawing 2 is impossible at
        // resolution. The discard hangs on the draw, so the card in hand has to stay.
        Duel::DiscardDeck(me, Duel::GetFieldGroupCount(me, LOCATION_DECK) - 1, REASON_EFFECT);
      })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

// My own LIGHT Ritual in the battle serves as well, once per turn.
TEST(VoicelessVoice, TheDragonAnswersItsOwnAttackOncePerTurn) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  // The extra attack makes the second declaration legal; without it the once-per-turn limit could
  // not be reached.
  board.Affect(dragon, EFFECT_EXTRA_ATTACK, 1);
  // Two cards, so that one is left after the first discard and an empty hand cannot explain the
  // second silence.
  board.Fill(opponent, LOCATION_HAND, 2);
  // The high DEF keeps the wall on the field, since it has to be attacked twice.
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(dragon, wall).Trigger(dragon).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
  board.Attack(dragon, wall).NeverOffering(dragon).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
}

// Either monster of the battle may be the LIGHT Ritual, the opponent's too.
TEST(VoicelessVoice, TheDragonDiscardsAtRandomWhenARitualBattles) {
  Board board({.turn_player = opponent});
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  Card ritual = board.Place(opponent, LOCATION_MZONE, kLightDragonRitual);
  // With a single card in hand the random discard has a known result.
  Card only = board.Place(opponent, LOCATION_HAND, Plain{});
  Card wall = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(ritual, wall).Trigger(dragon).Resolve();
  EXPECT_TRUE(only.IsLocation(LOCATION_GRAVE));

  Board plain({.turn_player = opponent});
  Card other = plain.Place(me, LOCATION_MZONE, kDragon, {.position = POS_FACEDOWN_DEFENSE});
  plain.ChangePosition(me, other, POS_FACEUP_DEFENSE).Resolve();
  Card attacker = plain.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // Gives the Dragon something to discard, so its silence is due to the battle alone.
  plain.Place(opponent, LOCATION_HAND, Plain{});
  // The attack goes to this monster because the Dragon is a LIGHT Ritual itself and would count if
  // it were the target.
  Card target = plain.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                            {.position = POS_FACEUP_DEFENSE});
  plain.Attack(attacker, target).NeverOffering(other).Resolve();
}

// The battle's monsters are judged as the attack is declared: the LIGHT Ritual that its own
// trigger's cost banished and returned before the Dragon's link is made still counts.
TEST(VoicelessVoice, TheDragonDiscardsForARitualThatLeftTheBattleSince) {
  Board board({.turn_player = opponent});
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon, {.position = POS_FACEUP_DEFENSE});
  Card ritual = board.Place(opponent, LOCATION_MZONE, kLightDragonRitual);
  Card only = board.Place(opponent, LOCATION_HAND, Plain{});
  // The trigger is forced, so it moves the Ritual without the script having to choose it, before
  // the Dragon's own trigger is taken.
  board.MovesItselfOn(ritual, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, /*forced=*/true);
  board.Attack(ritual, dragon).By(me).Trigger(dragon).Resolve();
  EXPECT_TRUE(only.IsLocation(LOCATION_GRAVE));
}

TEST(VoicelessVoice, TheDragonRecoversALightCardInTheOpponentsEndPhase) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  // It is there before my own End Phase, so the first silence is about whose turn it is and not
  // about a missing target.
  Card light = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  board.EndTurn().NeverOffering(dragon).Resolve();  // my own End Phase
  Card another = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.EndTurn()
      .Trigger(dragon)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE); })
      .Offering({light, another})
      .Choose({light})
      .NoLongerOffering(dragon)
      .Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(light.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(light, opponent));
}

}  // namespace
