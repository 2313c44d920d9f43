/*
 * Checks monsters that summon themselves, mostly from the hand or graveyard, when another card is
 * sent to the graveyard, destroyed, banished or added to a hand, along with their follow-up
 * effects. A test places cards on a new Board, starts a move that yields a Play, names the
 * expected steps on it in the order they come, and calls Resolve before reading where the cards
 * ended up. Scenarios share nothing but the constants and one helper. Within a scenario the turn
 * matters: several effects are limited to one use per turn by card name, so an earlier play
 * changes what a later one may offer.
 */
#include "board.h"

namespace {

constexpr Passcode kFairyFollower = 12332865;
// The Token this card makes carries the next number, 22712877 + 1 = 22712878, and the tests find
// Tokens by that sum.
constexpr Passcode kThunderFollower = 22712877;
constexpr Passcode kPlantFollower = 29177818;
constexpr Passcode kAquaFollower = 10132124;
constexpr Passcode kAvenger = 25206027;
constexpr Passcode kGuardian = 16223761;
constexpr Passcode kWindFollower = 19420830;
constexpr Passcode kBackRowKeeper = 11074235;
constexpr Passcode kSpiritCaller = 25926710;
constexpr Passcode kSearchWatcher = 15001619;
constexpr Passcode kNamedWarrior = 3167573;
// Continuous, so it can stay on the field, where it serves as something to destroy, banish or
// return to the deck.
constexpr Plain kSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
constexpr Plain kTrap = {.type = TYPE_TRAP};

// Moves the card inside an effect of the given player and resolves at once, without naming a
// trigger. The tests call it where they expect no summon, then check that the waiting card has not
// moved. The lambda copies the card and the reason, so it does not refer to this function's
// parameters.
void SendToGrave(Board& board, Player by, Card card, Reason reason = REASON_EFFECT) {
  board.Do(by, [card, reason](const Call&) { Duel::SendtoGrave(card, reason); }).Resolve();
}

// The first two rows show that either zone will do. Each later row changes one thing from a valid
// row: the zone becomes the deck, the attribute Wind or the type Warrior.
TEST(MovedCardSummons, PrintedAttributeAndTypeFromTheHandOrMonsterZone) {
  struct Case {
    Attribute attribute;
    Race race;
    Location from;
    bool offered;
  };
  for (auto [attribute, race, from, offered] : {
           Case{ATTRIBUTE_EARTH, RACE_FAIRY, LOCATION_HAND, true},
           Case{ATTRIBUTE_EARTH, RACE_FAIRY, LOCATION_MZONE, true},
           Case{ATTRIBUTE_EARTH, RACE_FAIRY, LOCATION_DECK, false},
           Case{ATTRIBUTE_WIND, RACE_FAIRY, LOCATION_HAND, false},
           Case{ATTRIBUTE_EARTH, RACE_WARRIOR, LOCATION_HAND, false},
       }) {
    Board board;
    Card follower = board.Place(me, LOCATION_HAND, kFairyFollower);
    Card fairy = board.Place(me, from, {.attribute = attribute, .race = race});
    Play play = board.SendToGrave(me, fairy);
    // The trigger step is named just for the rows that expect it. The check below then covers both
    // outcomes, since the follower must be on the field exactly when the row says so.
    if (offered) (void)play.Trigger(follower);
    play.Resolve();
    EXPECT_EQ(follower.IsLocation(LOCATION_MZONE), offered);
  }
}

TEST(MovedCardSummons, TheFairyFollowerCountsByPrintedTypeOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kFairyFollower);
  Card second = board.Place(me, LOCATION_HAND, kFairyFollower);
  Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  // On the field the monster is now a Dragon, yet the follower still answers, because the type
  // printed on the card is what counts.
  board.Affect(fairy, EFFECT_CHANGE_RACE, RACE_DRAGON);
  board.SendToGrave(me, fairy).Trigger(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // A second valid Fairy in the same turn. The other copy stays in the hand because the first one
  // has used up the name's summon for the turn.
  SendToGrave(board, me, board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY}));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(MovedCardSummons, TheOpponentsMonsterOffersNothing) {
  Board board;
  Card follower = board.Place(me, LOCATION_HAND, kThunderFollower);
  // Two moves that must offer nothing: a Thunder monster leaving the opponent's field, then one of
  // mine leaving the deck.
  SendToGrave(board, opponent, board.Place(opponent, LOCATION_MZONE, {.race = RACE_THUNDER}));
  SendToGrave(board, me, board.Place(me, LOCATION_DECK, {.race = RACE_THUNDER}));
  EXPECT_TRUE(follower.IsLocation(LOCATION_HAND));
  // The same follower does get an offer for my Thunder monster from the hand. This shows that it
  // was able to answer all along, so its silence before came from the owner and the zone.
  // Declining leaves it in the hand, so the summon is optional.
  Card thunder = board.Place(me, LOCATION_HAND, {.race = RACE_THUNDER});
  board.SendToGrave(me, thunder).Decline(follower).Resolve();
  EXPECT_TRUE(follower.IsLocation(LOCATION_HAND));
}

TEST(MovedCardSummons, AThunderEffectFromTheHandOfEitherPlayerMakesAToken) {
  // The follower on the field is mine in both rounds, while the copy and the monster that sets it
  // off belong to the user. The copy's summon effect, activated from the hand, is the Thunder
  // effect that the follower answers.
  for (Player user : {me, opponent}) {
    Board board;
    Card follower = board.Place(me, LOCATION_MZONE, kThunderFollower);
    Card copy = board.Place(user, LOCATION_HAND, kThunderFollower);
    Card thunder = board.Place(user, LOCATION_HAND, {.race = RACE_THUNDER});
    board.SendToGrave(user, thunder).Trigger(copy).Trigger(follower).Resolve();
    EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
    Group tokens = Duel::GetMatchingGroup(
        Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kThunderFollower + 1); }));
    // ASSERT rather than EXPECT, because the lines below read the first card of the group and need
    // it to exist.
    ASSERT_EQ(tokens.size(), 1);
    Card token = tokens.GetFirst();
    EXPECT_EQ(token.GetLevel(), 1);
    EXPECT_TRUE(token.IsAttribute(ATTRIBUTE_DARK) && token.IsRace(RACE_THUNDER));
  }
}

// A second Thunder monster effect activated from the hand in the turn, here the opponent's, makes
// no second Token.
TEST(MovedCardSummons, TheTokenComesOncePerTurnByName) {
  Board board;
  Card follower = board.Place(me, LOCATION_MZONE, kThunderFollower);
  Card mine = board.Place(me, LOCATION_HAND, kThunderFollower);
  Card theirs = board.Place(opponent, LOCATION_HAND, kThunderFollower);
  board.SendToGrave(me, board.Place(me, LOCATION_HAND, {.race = RACE_THUNDER}))
      .Trigger(mine)
      .Trigger(follower)
      .Resolve();
  // By now two of my copies are on the field, the follower and the one summoned in the first play.
  // Neither may answer, which shows that the limit belongs to the name and not to the single card.
  board.SendToGrave(opponent, board.Place(opponent, LOCATION_HAND, {.race = RACE_THUNDER}))
      .Trigger(theirs)
      .NeverOffering(follower)
      .NeverOffering(mine)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE).Where([](Card c) {
              return c.IsCode(kThunderFollower + 1);
            })),
            1);
}

TEST(MovedCardSummons, TheTokenAnswersOnlyAThunderEffectFromTheHand) {
  Board board;
  Card follower = board.Place(me, LOCATION_MZONE, kThunderFollower);
  Card fairy = board.Place(me, LOCATION_HAND, kFairyFollower);
  Card copy = board.Place(me, LOCATION_HAND, kThunderFollower);
  Card earth = board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY});
  // An effect activated from the hand, but by a Fairy monster, so the Thunder follower has nothing
  // to answer. The count of 2 is the follower and the Fairy follower, with no Token.
  board.SendToGrave(me, earth).Trigger(fairy).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  Card thunder = board.Place(me, LOCATION_HAND, {.race = RACE_THUNDER});
  // Here the activating monster is a Thunder and the Token is offered but declined. The count
  // rises from 2 to 3 through the copy alone; a Token would have made it 4.
  board.SendToGrave(me, thunder).Trigger(copy).Decline(follower).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
}

TEST(MovedCardSummons, TheAvengerAnswersAMonsterDestroyedOnTheField) {
  Board board;
  Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
  // Three near misses: my monster sent to the graveyard without being destroyed, my Spell
  // destroyed, and the opponent's monster destroyed. The Avenger must still be in the hand after
  // all of them.
  SendToGrave(board, me, board.Place(me, LOCATION_MZONE));
  board.Destroy(me, board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}))
      .Resolve();
  board.Destroy(opponent, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_HAND));
  // Offered after the effect that destroyed the monster went on to a new moment.
  board.DestroyAmidEffect(me, board.Place(me, LOCATION_MZONE), board.Place(me, LOCATION_HAND))
      .Trigger(avenger)
      .Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
  // No turn ends between the two summons, so a second copy answering here shows that this card has
  // no limit per turn by name.
  Card second = board.Place(me, LOCATION_HAND, kAvenger);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).Trigger(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

TEST(MovedCardSummons, TheAquaFollowerAnswersAFaceupBanishmentFromTheMonsterZone) {
  struct Case {
    Race race;
    Location from;
    Position position;
    bool offered;
  };
  // Aqua, Sea Serpent and Fish each qualify. The last three rows break one condition each: another
  // type, a face-down position, and a start in the graveyard instead of the Monster Zone.
  for (auto [race, from, position, offered] : {
           Case{RACE_AQUA, LOCATION_MZONE, POS_FACEUP_ATTACK, true},
           Case{RACE_SEASERPENT, LOCATION_MZONE, POS_FACEUP_ATTACK, true},
           Case{RACE_FISH, LOCATION_MZONE, POS_FACEUP_ATTACK, true},
           Case{RACE_PYRO, LOCATION_MZONE, POS_FACEUP_ATTACK, false},
           Case{RACE_AQUA, LOCATION_MZONE, POS_FACEDOWN_DEFENSE, false},
           Case{RACE_AQUA, LOCATION_GRAVE, POS_FACEUP, false},
       }) {
    Board board;
    Card follower = board.Place(me, LOCATION_GRAVE, kAquaFollower);
    Card fish = board.Place(me, from, {.race = race}, {.position = position});
    Play play = board.Banish(opponent, fish);
    // The opponent's effect does the banishing, but the trigger belongs to the follower's player,
    // hence By(me).
    if (offered) (void)play.Trigger(follower).By(me);
    play.Resolve();
    EXPECT_EQ(follower.IsLocation(LOCATION_MZONE), offered);
  }
}

TEST(MovedCardSummons, ThePlantFollowerSharesOneUseBetweenItsEffects) {
  Board board;
  Card follower = board.Place(me, LOCATION_HAND, kPlantFollower);
  Card other = board.Place(me, LOCATION_GRAVE, kPlantFollower);
  Card plant = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  // This Plant stays face-up after mine is gone. The graveyard copy therefore still has the Plant
  // it needs, and its refusal below can come only from the use already spent by the follower's
  // summon.
  board.Place(opponent, LOCATION_MZONE, {.race = RACE_PLANT});
  board.SendToGrave(me, plant).Trigger(follower).Resolve();
  EXPECT_TRUE(follower.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(other));
  // Two turn ends bring the same player's turn round again, with the use restored. The opponent's
  // Plant is still there to allow the activation.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(other, opponent));
}

TEST(MovedCardSummons, ThePlantFollowerThatLeftTheGraveyardStaysWhereItWent) {
  Board board;
  Card follower = board.Place(me, LOCATION_GRAVE, kPlantFollower);
  board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  // The follower is banished after its effect is activated and before that effect resolves. The
  // effect must then leave it there and not fetch it into the hand from its new place.
  board.Activate(follower)
      .Meanwhile([follower] { Duel::Remove(follower, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(follower.IsLocation(LOCATION_REMOVED));
}

// It is shown to the opponent whether or not it could go to the hand.
TEST(MovedCardSummons, ThePlantFollowerIsShownAlsoWhenItCannotGoToTheHand) {
  Board board;
  Card follower = board.Place(me, LOCATION_GRAVE, kPlantFollower);
  board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  board.Activate(follower)
      .Meanwhile([&] { board.Affect(follower, EFFECT_CANNOT_TO_HAND); })
      .Resolve();
  EXPECT_TRUE(follower.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.WasShown(follower, opponent));
}

TEST(MovedCardSummons, ThePlantFollowerNeedsAFaceupPlant) {
  Board board;
  Card follower = board.Place(me, LOCATION_GRAVE, kPlantFollower);
  EXPECT_FALSE(board.CanActivate(follower));
  // A face-down Plant does not count for the graveyard effect, even though its printed type is
  // right.
  Card plant = board.Place(opponent, LOCATION_MZONE, {.race = RACE_PLANT},
                           {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(follower));
  Card hand = board.Place(me, LOCATION_HAND, kPlantFollower);
  // The hand copy gets two near misses: the opponent's Plant, and my own Plant sent while
  // face-down. It must stay in the hand after both.
  board.SendToGrave(opponent, plant).Resolve();
  SendToGrave(
      board, me,
      board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT}, {.position = POS_FACEDOWN_DEFENSE}));
  EXPECT_TRUE(hand.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT});
  // Besides showing that a face-up Plant is enough, this confirms that none of the earlier moves
  // spent the name's use for the turn.
  EXPECT_TRUE(board.CanActivate(follower));
}

TEST(MovedCardSummons, TheGuardianAnswersA1600MonsterDestroyedByTheOpponentOrBattle) {
  struct Case {
    int attack, defense;
    Player by;
    bool offered;
  };
  // Either printed value may be the 1600, as the first two rows show. The third fails because my
  // own effect destroys the monster. The fourth has 1500 and 1700, so a value above 1600 does not
  // qualify in place of an exact match.
  for (auto [attack, defense, by, offered] : {
           Case{1600, 1000, opponent, true},
           Case{1000, 1600, opponent, true},
           Case{1600, 1000, me, false},
           Case{1500, 1700, opponent, false},
       }) {
    Board board;
    Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
    Card spell = board.Place(opponent, LOCATION_SZONE, kSpell);
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = attack, .defense = defense});
    // Separates printed from current ATK. The first row stands at 1600 + 300 = 1900 and must still
    // be offered; the last stands at 1500 + 300 = 1800 and must not be.
    board.Affect(monster, EFFECT_UPDATE_ATTACK, 300);
    Play play = board.Destroy(by, monster);
    if (offered) (void)play.Trigger(guardian).By(me).Choose(spell);
    play.Resolve();
    EXPECT_EQ(guardian.IsLocation(LOCATION_MZONE), offered);
    // The Spell falls exactly when the Guardian is summoned, since its destruction is part of the
    // same effect.
    EXPECT_EQ(spell.IsLocation(LOCATION_GRAVE), offered);
  }
}

TEST(MovedCardSummons, TheGuardianAnswersABattleFromTheGraveyardAndIsBanishedOnLeaving) {
  // The attack is the opponent's, so the duel has to start in the opponent's turn.
  Board board{{.turn_player = opponent}};
  Card guardian = board.Place(me, LOCATION_GRAVE, kGuardian);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // 2000 ATK beats 1600, so my monster is destroyed by battle. The Guardian then comes out of the
  // graveyard and destroys the attacker.
  board.Attack(attacker, board.Place(me, LOCATION_MZONE, {.attack = 1600}))
      .Trigger(guardian)
      .By(me)
      .Choose(attacker)
      .Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  // Destroyed after its own summon, the Guardian is banished. One placed on the field directly
  // goes to the graveyard, as the next test shows.
  board.Destroy(opponent, guardian).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_REMOVED));
}

TEST(MovedCardSummons, TheGuardianDoesNotAnswerItsOwnDestruction) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  board.Place(opponent, LOCATION_SZONE, kSpell);
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 1600});
  // Both are destroyed in one move, so the Guardian reaches the graveyard together with a 1600
  // monster that would otherwise suit it. It must not answer from there.
  board.Destroy(opponent, Group::FromCards({guardian, other})).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_GRAVE));
}

TEST(MovedCardSummons, TheWindFollowerPutsASpellOnTopOfItsOwnersDeck) {
  Board board;
  Card follower = board.Place(me, LOCATION_HAND, kWindFollower);
  Card spell = board.Place(opponent, LOCATION_SZONE, kSpell);
  // Two near misses first: a Wind monster destroyed by my own effect, then a Water monster
  // destroyed by the opponent's. The follower answers when both conditions hold, a Wind monster
  // and the opponent's effect.
  board.Destroy(me, board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND})).Resolve();
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER}))
      .Resolve();
  EXPECT_TRUE(follower.IsLocation(LOCATION_HAND));
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND}))
      .Trigger(follower)
      .By(me)
      .Yes()
      .Choose(spell)
      .Resolve();
  EXPECT_TRUE(follower.IsLocation(LOCATION_MZONE));
  // The Spell was the opponent's, so it must be the top card of the opponent's deck, not of the
  // deck of the player who chose it.
  EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), spell);
}

TEST(MovedCardSummons, TheBackRowKeeperSetsASpellOrTrapAfterTheOpponentsEffect) {
  Board board;
  Card keeper = board.Place(me, LOCATION_GRAVE, kBackRowKeeper);
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card banished = board.Place(me, LOCATION_REMOVED, kSpell, {.position = POS_FACEUP});
  // This card and the Field Spell below are decoys. Neither the face-down banished Spell nor the
  // Field Spell may appear among the choices listed later.
  board.Place(me, LOCATION_REMOVED, kSpell, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_FIELD});
  Card own = board.Place(me, LOCATION_SZONE, kSpell);
  // My own effect removes the Spell, so the keeper stays put. The Spell is now in the graveyard,
  // which is why it appears among the later choices.
  board.Destroy(me, own).Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_GRAVE));
  Card spell = board.Place(me, LOCATION_SZONE, kSpell);
  // The Spell banished by this very move may be chosen too, since it is already face-up in
  // banishment when the choice is made.
  board.Banish(opponent, spell)
      .Trigger(keeper)
      .By(me)
      .Yes()
      .Offering({trap, banished, own, spell})
      .Choose(trap)
      .Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  board.Destroy(opponent, keeper).Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_REMOVED));
}

TEST(MovedCardSummons, TheSpiritCallerReturnsASpecialSummonedMonster) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kSpiritCaller);
  Card second = board.Place(me, LOCATION_HAND, kSpiritCaller);
  // Two Special Summoned monsters qualify here, and the chosen one must be the one returned. The
  // third monster below is placed without that summon type.
  Card summoned = board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(opponent, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // Read before the play, so the check below measures the change alone. The watcher's answer to
  // being given a target adds 100, which tells targeting apart from a choice made on resolution.
  int lp = Duel::GetLP(opponent);
  Card discard = board.Place(opponent, LOCATION_HAND);
  board
      .Do(opponent,
          [discard](const Call&) { Duel::SendtoGrave(discard, REASON_EFFECT | REASON_DISCARD); })
      .Trigger(caller)
      .By(me)
      .Choose(summoned)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && caller.IsControler(me));
  EXPECT_TRUE(summoned.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), lp + 100);  // it targets
  Card another = board.Place(opponent, LOCATION_HAND);
  board.SendToGrave(opponent, another).NeverOffering(second).Resolve();  // once per turn by name
}

// It waits for the end of what sent the card; one that left the hand meanwhile returns nothing.
TEST(MovedCardSummons, TheSpiritCallerAnswersAmidAnEffectAndOnlyFromTheHand) {
  // The two rounds differ just in whether the caller is banished before its effect resolves. Both
  // results turn on that together: without the summon, the opponent's monster is not returned.
  for (bool leaves : {false, true}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kSpiritCaller);
    Card summoned = board.Place(opponent, LOCATION_MZONE, {}, {.summoned = SUMMON_TYPE_SPECIAL});
    Card sent = board.Place(opponent, LOCATION_HAND);
    board.SendToGraveAmidEffect(opponent, sent, board.Place(me, LOCATION_HAND))
        .Trigger(caller)
        .By(me)
        .Meanwhile([caller, leaves] {
          if (leaves) Duel::Remove(caller, POS_FACEUP, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(caller.IsLocation(LOCATION_MZONE), !leaves);
    EXPECT_EQ(summoned.IsLocation(LOCATION_HAND), !leaves);
  }
}

TEST(MovedCardSummons, TheSpiritCallerMillsBothDecksAndSetsATrap) {
  // Starts with empty decks so that Fill sets the exact sizes. With five cards on each side, a
  // mill of five from each deck leaves 0 and 0.
  Board board{{.deck = 0}};
  board.Fill(me, LOCATION_DECK, 5);
  board.Fill(opponent, LOCATION_DECK, 5);
  board.Place(me, LOCATION_GRAVE, {.code = CARD_EXCHANGE_SPIRIT, .type = TYPE_TRAP});
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card caller = board.Place(me, LOCATION_HAND, kSpiritCaller);
  // Here the caller is both the card sent and the card that answers.
  board.SendToGrave(me, caller).Trigger(caller).Yes().Choose(trap).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 0);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 0);
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
}

TEST(MovedCardSummons, TheSpiritCallerNeedsFiveCardsInEachDeck) {
  Board board{{.deck = 0}};
  board.Fill(me, LOCATION_DECK, 5);
  // One card short on one side is enough to stop the effect. My deck keeps its 5 cards, so nothing
  // is milled from the side that has enough either.
  board.Fill(opponent, LOCATION_DECK, 4);
  Card caller = board.Place(me, LOCATION_HAND, kSpiritCaller);
  SendToGrave(board, me, caller);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5);
}

TEST(MovedCardSummons, TheSearchWatcherAnswersASearchButNotADraw) {
  Board board;
  Card watcher = board.Place(me, LOCATION_HAND, kSearchWatcher);
  Card drawn = board.Place(opponent, LOCATION_DECK);
  board
      .Do(opponent,
          [drawn](const Call&) {
            Duel::Draw(opponent, 1, REASON_EFFECT);
            // The drawn card is shown just as the searched one is below. That leaves the way it
            // reached the hand, a draw or an effect adding it, as the difference the watcher
            // reacts to.
            Duel::ConfirmCards(me, drawn);
          })
      .Resolve();
  // Confirms that the draw took this card. Without that, the watcher's silence would say nothing
  // about it.
  EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(watcher.IsLocation(LOCATION_HAND));
  Card found = board.Place(opponent, LOCATION_DECK);
  board
      .Do(opponent,
          [found](const Call&) {
            Duel::SendtoHand(found, REASON_EFFECT);
            Duel::ConfirmCards(me, found);
          })
      .Trigger(watcher)
      .By(me)
      .Resolve();
  EXPECT_TRUE(watcher.IsLocation(LOCATION_MZONE));
}

TEST(MovedCardSummons, TheNamedWarriorGivesEarthWarriors1000AtkUntilTheNextTurnsEnd) {
  Board board;
  Card watcher = board.Place(me, LOCATION_HAND, kSearchWatcher);
  Card named = board.Place(me, LOCATION_GRAVE, kNamedWarrior);
  board.Place(me, LOCATION_HAND, {.level = 7});
  // No attribute or type is given, yet this monster must gain the bonus, so the test relies on the
  // board's default monster being an Earth Warrior. The Water monster below differs in attribute
  // alone and stays at 1000.
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER, .attack = 1000});
  board.Summon(watcher).Trigger(watcher).Choose(named).Resolve();
  EXPECT_TRUE(named.IsLocation(LOCATION_MZONE));
  // Each figure is the monster's own ATK plus 1000: 2600 + 1000 = 3600 here, 1800 + 1000 = 2800
  // for the watcher, and 1000 + 1000 = 2000 for the plain Warrior.
  EXPECT_EQ(named.GetAttack(), 3600);
  EXPECT_EQ(watcher.GetAttack(), 2800);
  EXPECT_EQ(other.GetAttack(), 2000);
  EXPECT_EQ(water.GetAttack(), 1000);
  // The bonus must outlast the end of this turn and go at the end of the next, when 3600 falls
  // back to 2600.
  board.EndTurn().Resolve();
  EXPECT_EQ(named.GetAttack(), 3600);
  board.EndTurn().Resolve();
  EXPECT_EQ(named.GetAttack(), 2600);
}

TEST(MovedCardSummons, TheSearchWatchersSummonTriggerIsOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kSearchWatcher);
  Card second = board.Place(me, LOCATION_HAND, kSearchWatcher);
  Card plain = board.Place(me, LOCATION_HAND, {.level = 7});
  // A second card like the chosen one stays in the hand, so the second watcher would still have
  // something to choose if its trigger were offered.
  board.Place(me, LOCATION_HAND, {.level = 7});
  board.Summon(first).Trigger(first).Choose(plain).Resolve();
  EXPECT_EQ(plain.GetAttack(), 1000);
  // The second copy arrives by an effect rather than a Normal Summon, and still gets no trigger,
  // because the first copy has used it for the turn.
  board.SummonByEffect(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

TEST(MovedCardSummons, TheBackRowKeeperIsOncePerTurnByNameOverBothEvents) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kBackRowKeeper);
  Card second = board.Place(me, LOCATION_HAND, kBackRowKeeper);
  Card spell = board.Place(me, LOCATION_SZONE, kSpell);
  // No declines just the follow-up that sets a card. The keeper is summoned all the same, and the
  // name's use is spent.
  board.Banish(opponent, spell).Trigger(first).By(me).No().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // The other event, a Spell destroyed instead of banished. It draws on the same single use, so
  // the second copy stays in the hand.
  board.Destroy(opponent, board.Place(me, LOCATION_SZONE, kSpell)).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(MovedCardSummons, TheGuardianThatLeftTheHandSummonsAndDestroysNothing) {
  Board board;
  Card guardian = board.Place(me, LOCATION_HAND, kGuardian);
  Card spell = board.Place(opponent, LOCATION_SZONE, kSpell);
  // The Guardian goes back to the deck before its effect resolves. The Spell surviving shows that
  // the destruction depends on the summon having happened.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, {.attack = 1600}))
      .Trigger(guardian)
      .Meanwhile([guardian] { Duel::SendtoDeck(guardian, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE));
}

TEST(MovedCardSummons, TheAquaFollowerComesFromTheHandToo) {
  Board board;
  Card follower = board.Place(me, LOCATION_HAND, kAquaFollower);
  Card fish = board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
  // My own effect does the banishing here, where the earlier test used the opponent's, so it does
  // not matter who banishes the monster.
  board.Banish(me, fish).Trigger(follower).Resolve();
  EXPECT_TRUE(follower.IsLocation(LOCATION_MZONE));
}

TEST(MovedCardSummons, BattleDestructionOffersTheSummonInTheDamageStep) {
  for (Passcode code : {kAvenger, kWindFollower}) {
    Board board{{.turn_player = opponent}};
    Card follower = board.Place(me, LOCATION_HAND, code);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // The monster is Wind to suit the Wind follower; the Avenger asks for no attribute, so the
    // same battle serves both codes.
    board.Attack(attacker, board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND}))
        .Trigger(follower)
        .Resolve();
    EXPECT_TRUE(follower.IsLocation(LOCATION_MZONE));
  }
}

TEST(MovedCardSummons, TheSpiritCallerSetsNothingWhenTheMillSentNothing) {
  Board board{{.deck = 0}};
  Group mine = board.Fill(me, LOCATION_DECK, 5);
  Group theirs = board.Fill(opponent, LOCATION_DECK, 5);
  board.Place(me, LOCATION_GRAVE, {.code = CARD_EXCHANGE_SPIRIT, .type = TYPE_TRAP});
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card caller = board.Place(me, LOCATION_HAND, kSpiritCaller);
  // Both decks hold five cards when the trigger is activated, so it is offered. They are then
  // banished before it resolves, the mill finds nothing to send, and the Trap must stay in the
  // graveyard with no question asked.
  board.SendToGrave(me, caller)
      .Trigger(caller)
      .Meanwhile([&] { Duel::Remove(mine + theirs, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// Each trigger waits for the end of what moved the card: the moving effect goes on to a new moment.
TEST(MovedCardSummons, TheSummonsAnswerAMoveAmidAnEffect) {
  using Move = std::function<Play(Board&, Card after)>;
  struct Case {
    Passcode code;
    // A function rather than a ready card, because the cards to be moved can be placed only once
    // the row's own board exists.
    Move move;
    bool asks;  // about a follow-up, declined
  };
  const Case cases[] = {
      {kFairyFollower,
       [](Board& board, Card after) {
         Card fairy =
             board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_EARTH, .race = RACE_FAIRY});
         return board.SendToGraveAmidEffect(me, fairy, after);
       },
       false},
      {kThunderFollower,
       [](Board& board, Card after) {
         return board.SendToGraveAmidEffect(
             me, board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER}), after);
       },
       false},
      {kPlantFollower,
       [](Board& board, Card after) {
         return board.SendToGraveAmidEffect(
             me, board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT}), after);
       },
       false},
      {kGuardian,
       [](Board& board, Card after) {
         return board.DestroyAmidEffect(opponent, board.Place(me, LOCATION_MZONE, {.attack = 1600}),
                                        after);
       },
       false},
      {kWindFollower,
       [](Board& board, Card after) {
         // No Spell or Trap is on the field in this row, so the follower has nothing to return to
         // a deck and its follow-up question does not come.
         Card wind = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
         return board.DestroyAmidEffect(opponent, wind, after);
       },
       false},
      {kBackRowKeeper,
       [](Board& board, Card after) {
         // The Spell sent here lands in the graveyard, where the keeper may choose it. The
         // question about setting a card therefore does come, and the row is marked to decline it.
         return board.SendToGraveAmidEffect(opponent, board.Place(me, LOCATION_SZONE, kSpell),
                                            after);
       },
       true},
  };
  for (const auto& [code, move, asks] : cases) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, code);
    Card theirs = board.Place(opponent, LOCATION_MZONE);  // for the Guardian to destroy
    Play play = move(board, board.Place(me, LOCATION_DECK));
    (void)play.Trigger(c).By(me);
    if (asks) (void)play.No();
    play.Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE)) << code;
    // Just the Guardian's row may lose this monster; in the others it must survive. Printing the
    // code names the row that failed.
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), code == kGuardian) << code;
  }
}

// Its mill waits for the end of what sent it, and comes once a turn for the name.
TEST(MovedCardSummons, TheSpiritCallerMillsAmidAnEffectOncePerTurnByName) {
  Board board{{.deck = 0}};
  // Enough for two mills of five on each side. After the first, the opponent still has 10 - 5 = 5
  // cards, so the second caller's silence comes from the limit and not from a short deck.
  board.Fill(me, LOCATION_DECK, 11);
  board.Fill(opponent, LOCATION_DECK, 10);
  Card first = board.Place(me, LOCATION_HAND, kSpiritCaller);
  Card second = board.Place(me, LOCATION_HAND, kSpiritCaller);
  board.SendToGraveAmidEffect(me, first, board.Place(me, LOCATION_HAND)).Trigger(first).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), 5);
  board.SendToGrave(me, second).NeverOffering(second).Resolve();  // not again this turn
}

TEST(MovedCardSummons, TheBackRowKeeperThatLeftTheHandIsNotSummoned) {
  Board board;
  Card keeper = board.Place(me, LOCATION_HAND, kBackRowKeeper);
  board.Banish(opponent, board.Place(me, LOCATION_SZONE, kSpell))
      .Trigger(keeper)
      .Meanwhile([keeper] { Duel::Remove(keeper, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_REMOVED));
}

// Under a lock that lets the player summon only the follower and a Token of exactly its data.
TEST(MovedCardSummons, TheThunderTokenHasItsOwnData) {
  Board board;
  Card follower = board.Place(me, LOCATION_MZONE, kThunderFollower);
  Card copy = board.Place(me, LOCATION_HAND, kThunderFollower);
  board
      .Do(me,
          [](const Call& call) {
            // The predicate returns true for a card that may not be summoned. The copy passes by
            // its code. The Token passes only if all its values match: with 100 DEF, say, the
            // inner condition would be false, its negation true, and the count below 0 instead of
            // 1.
            step::LockSpecialSummons(call, [](Card m) {
              return !m.IsCode(kThunderFollower) &&
                     !(m.IsCode(kThunderFollower + 1) && m.IsType(TYPE_TOKEN) &&
                       m.IsRace(RACE_THUNDER) && m.IsAttribute(ATTRIBUTE_DARK) && m.IsLevel(1) &&
                       m.IsAttack(0) && m.IsDefense(0));
            });
          })
      .Resolve();
  Card thunder = board.Place(me, LOCATION_HAND, {.race = RACE_THUNDER});
  board.SendToGrave(me, thunder).Trigger(copy).Trigger(follower).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE).Where([](Card c) {
              return c.IsCode(kThunderFollower + 1);
            })),
            1);
}

TEST(MovedCardSummons, SecondCopiesAreNotOfferedInTheSameTurn) {
  using Move = std::function<Play(Board&)>;
  struct Case {
    Passcode code;
    // Called twice on the same board, so it places a new monster each time to set off the trigger.
    Move move;
  };
  const Case cases[] = {
      {kThunderFollower,
       [](Board& board) {
         return board.SendToGrave(me, board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER}));
       }},
      {kGuardian,
       [](Board& board) {
         return board.Destroy(opponent, board.Place(me, LOCATION_MZONE, {.attack = 1600}));
       }},
      {kWindFollower,
       [](Board& board) {
         return board.Destroy(opponent,
                              board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND}));
       }},
  };
  for (const auto& [code, move] : cases) {
    Board board;
    Card first = board.Place(me, LOCATION_HAND, code);
    Card second = board.Place(me, LOCATION_HAND, code);
    board.Place(opponent, LOCATION_MZONE);  // for the Guardian to destroy, each time
    move(board).Trigger(first).By(me).Resolve();
    // Stops here if the first copy was not summoned, since the second copy's silence would then
    // prove nothing about the limit.
    ASSERT_TRUE(first.IsLocation(LOCATION_MZONE)) << code;
    board.Place(opponent, LOCATION_MZONE);
    move(board).NeverOffering(second).Resolve();
  }
}

}  // namespace
