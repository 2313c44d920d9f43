/*
 * Plays out small duels to check when a number of lasting cards may be used and what happens once
 * their effects resolve. A test builds a Board, lays cards on it and asks CanActivate, or
 * activates a card with scripted answers and then reads locations, attack or life points. A
 * chained call such as Choose, Respond or Meanwhile sets up what happens on the chain, and Resolve
 * ends it, so results are read after Resolve. The Duel functions take no board and speak of the
 * board built last. Refusals are mostly tested with everything else the effect needs in place, so
 * that a single rule explains them.
 */
#include "board.h"

namespace {

// A card put in the Spell & Trap Zone without a position lies Set, so lasting effects that are to
// work from the start need this.
constexpr Lying kFaceup = {.position = POS_FACEUP};
constexpr Plain kFairy = {.race = RACE_FAIRY, .level = 4};

// The empty field is asked for twice, once on activation and once on resolution. A use that comes
// to nothing still spends the turn's single use.
TEST(LastingSummons, TheLoneFairyComesOnlyWhileYouControlNoMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1353770, kFaceup);
  Card fairy = board.Place(me, LOCATION_HAND, kFairy);
  // A monster of another race in the same hand: the last activation names no choice, and yet it is
  // the Fairy that has to come.
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  Card other = board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(card));  // the opponent's monster does not count
  Card mine = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(card));
  // Clears the player's side again, so that the activation that follows is legal and only the
  // later change of control can stop it.
  Duel::SendtoGrave(mine, REASON_RULE);
  // A monster gained before it resolves stops the summon.
  board.Activate(card).Meanwhile([&] { Duel::GetControl(other, me); }).Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_HAND));
  // With the gained monster gone and the Fairy still in the hand, both other conditions hold
  // again. The refusal that follows can come only from the spent use.
  Duel::SendtoGrave(other, REASON_RULE);
  EXPECT_FALSE(board.CanActivate(card));  // once per turn
  // The first turn end passes play to the opponent and the second brings it back, with the use
  // renewed.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(card).Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_MZONE));
}

// The effect looks for its own card on the field when it resolves. Returning the card to the hand
// in between leaves the Fairy where it was, although the activation itself was legal.
TEST(LastingSummons, TheLoneFairySummonsNothingOnceTheCardLeftTheField) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1353770, kFaceup);
  Card fairy = board.Place(me, LOCATION_HAND, kFairy);
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_HAND));
}

TEST(LastingSummons, TheLoneFairyNeedsAFairyInTheHand) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1353770, kFaceup);
  // Two near misses: a monster in the hand of the wrong race, and a Fairy in the wrong place.
  // Neither may count.
  board.Place(me, LOCATION_HAND, {.race = RACE_SPELLCASTER});
  board.Place(me, LOCATION_GRAVE, kFairy);
  EXPECT_FALSE(board.CanActivate(card));
}

// The host must be a face-up Fairy of exactly Level 1. The table tests that filter on a fresh
// board for each row, and the part after it tests the limit by name and the second look at the
// host on resolution.
TEST(LastingSummons, AFairyJoinsALevelOneFairyOncePerTurnByName) {
  struct Case {
    Plain host;
    Lying lying;
    bool offered;
  };
  for (const Case& test : {
           // The first row is the valid host, and each row after it spoils one thing: the Level,
           // the race or the position. The empty position in the first three rows leaves the host
           // face-up.
           Case{{.race = RACE_FAIRY, .level = 1}, {}, true},
           Case{{.race = RACE_FAIRY, .level = 2}, {}, false},
           Case{{.race = RACE_SPELLCASTER, .level = 1}, {}, false},
           Case{{.race = RACE_FAIRY, .level = 1}, {.position = POS_FACEDOWN_DEFENSE}, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 24449083, kFaceup);
    board.Place(me, LOCATION_MZONE, test.host, test.lying);
    board.Place(me, LOCATION_HAND, kFairy);
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, 24449083, kFaceup);
  // A second copy under the same player, there to show that the limit belongs to the name: using
  // the first copy spends this one too.
  Card second = board.Place(me, LOCATION_SZONE, 24449083, kFaceup);
  Card host = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .level = 1});
  Card fairy = board.Place(me, LOCATION_HAND, kFairy);
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  board.Place(me, LOCATION_HAND, kFairy);
  // A copy on the opponent's side gets nothing from this player's host and hand.
  EXPECT_FALSE(board.CanActivate(board.Place(opponent, LOCATION_SZONE, 24449083, kFaceup)));
  // The host leaves before it resolves: nothing comes.
  board.Activate(first).Meanwhile([&] { Duel::SendtoGrave(host, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_HAND));
  // A fresh host, while the Fairies are still in the hand. Without it both copies would be refused
  // for want of a host, and the check would say nothing about the limit.
  board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .level = 1});
  EXPECT_FALSE(board.CanActivate(first) || board.CanActivate(second));
}

// An Effect Monster goes from the hand to the Graveyard and a Dragon Normal Monster of a low Level
// comes in face-up Defense Position. The loop runs once for each place the Dragon may come from.
TEST(LastingSummons, ADragonNormalMonsterComesInDefenseForAnEffectMonster) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK, LOCATION_GRAVE}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 11908584, kFaceup);
    Card fodder = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
    // Being a Normal Monster, the Dragon cannot serve as the fodder itself when it lies in the
    // hand as well.
    Card dragon = board.Place(me, from, {.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 4});
    board.Activate(card).Choose(fodder).Resolve();
    // What a second use would need.
    board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
    // Goes to the same place as the first Dragon, so the source is stocked again and the refusal
    // below shows the limit, not an empty source.
    board.Place(me, from, {.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 4});
    EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE) && dragon.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_FALSE(board.CanActivate(card));
  }
}

// Each row breaks one condition of a pair that would otherwise do. Level 5 is just over the bound,
// as Level 4 is accepted in the test before this one. The others are a Wyrm, a Dragon that is an
// Effect Monster, and fodder that is not one.
TEST(LastingSummons, TheDragonNormalMonsterFilter) {
  struct Case {
    Plain dragon;
    Plain fodder;
    bool offered;
  };
  constexpr Plain kEffect = {.type = TYPE_EFFECT};
  for (const Case& test : {
           Case{{.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 5}, kEffect, false},
           Case{{.type = TYPE_NORMAL, .race = RACE_WYRM, .level = 4}, kEffect, false},
           Case{{.type = TYPE_EFFECT, .race = RACE_DRAGON, .level = 4}, kEffect, false},
           Case{{.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 4},
                {.type = TYPE_NORMAL},
                false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 11908584, kFaceup);
    board.Place(me, LOCATION_HAND, test.fodder);
    // The Dragon lies in the Deck and the fodder in the hand, so neither can stand in for the
    // other.
    board.Place(me, LOCATION_DECK, test.dragon);
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
}

// A free Monster Zone is needed when the effect resolves, not only when it is activated.
TEST(LastingSummons, TheDragonNeedsAFreeZoneAtResolutionAndTheNameCountsOnce) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, 11908584, kFaceup);
  Card second = board.Place(me, LOCATION_SZONE, 11908584, kFaceup);
  Card fodder = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  Card dragon =
      board.Place(me, LOCATION_DECK, {.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 1});
  // The field is empty on activation, so the use is legal. The five monsters laid down while the
  // chain waits take every Main Monster Zone, and the Dragon has to stay in the Deck.
  board.Activate(first)
      .Choose(fodder)
      .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); })
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(second));
}

}  // namespace

namespace {

// Unnamed namespace blocks in one source file are all the same namespace. This repeats the value
// of kFaceup but cannot repeat its name, and the tests in later blocks can use it as well.
constexpr Lying kUp = {.position = POS_FACEUP};

// The Wyrm is matched to the Level printed on the Tributed Dragon, not to the Level it has at that
// moment. The Wyrm summoned this way also sends what it destroys by battle to the Deck in place of
// the Graveyard.
TEST(LastingSummons, AWyrmOfTheTributedDragonsOriginalLevelComesOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 16960351, kUp);
  Card dragon = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 4});
  // Raises the Dragon from 4 to 5, so that its current and original Levels differ. One Wyrm in the
  // Deck fits each of them: a match on the current Level would bring the Level 5 one, and the test
  // expects the Level 4 one.
  board.Affect(dragon, EFFECT_UPDATE_LEVEL, 1);
  board.Place(me, LOCATION_DECK, {.race = RACE_WYRM, .level = 5});
  Card wyrm = board.Place(me, LOCATION_DECK, {.race = RACE_WYRM, .level = 4, .attack = 2000});
  board.Activate(card).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wyrm.IsLocation(LOCATION_MZONE));
  // This Dragon's original Level is 5 and the Level 5 Wyrm is still in the Deck, so a second use
  // has a full match and is refused only for the turn's limit.
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 5});
  EXPECT_FALSE(board.CanActivate(card));
  // What it destroys by battle is shuffled into the Deck.
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  // The Wyrm wins with 2000 attack against 1000, so the defender is destroyed by battle and would
  // normally go to the Graveyard.
  board.Attack(wyrm, defender).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_DECK));
}

// Whether there is room is judged as it will be after the Tribute. A Dragon in a Main Monster Zone
// makes room for the Wyrm by leaving, even on a full field.
TEST(LastingSummons, TheTributeMustBeADragonWithAWyrmToMatchAndFreeARoomWhenNoneIsFree) {
  struct Case {
    Race race;
    int wyrm_level;
    bool fill;           // every other Main Monster Zone is taken
    bool in_extra_zone;  // the Dragon stands in the Extra Monster Zone
    bool offered;
  };
  for (const Case& test : {
           // The Tribute is Level 4 in every row, so a Wyrm of Level 3 has no match. The last two
           // rows differ only in where the Dragon stands, which decides whether its leaving helps.
           Case{RACE_DRAGON, 4, false, false, true},
           Case{RACE_WYRM, 4, false, false, false},
           Case{RACE_DRAGON, 3, false, false, false},
           Case{RACE_DRAGON, 4, true, false, true},
           Case{RACE_DRAGON, 4, true, true, false},
       }) {
    SCOPED_TRACE(testing::Message() << test.race << " " << test.wyrm_level << test.fill);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 16960351, kUp);
    board.Place(me, test.in_extra_zone ? LOCATION_EMZONE : LOCATION_MZONE,
                {.race = test.race, .level = 4});
    // With the Dragon in a Main Monster Zone, four more monsters fill the five zones and the
    // Tribute opens one. With the Dragon in the Extra Monster Zone, five are needed to fill them.
    // The Tribute then opens only the extra zone, where a monster from the Deck cannot go.
    if (test.fill) board.Fill(me, LOCATION_MZONE, test.in_extra_zone ? 5 : 4);
    board.Place(me, LOCATION_DECK, {.race = RACE_WYRM, .level = test.wyrm_level});
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
}

TEST(LastingSummons, AnOpposingDragonPaysOnlyFaceUp) {
  for (bool faceup : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 16960351, kUp);
    Card dragon = board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 4},
                              {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    // Lets the opponent's Dragon be Tributed for this player's effect. The player has no Dragon of
    // their own, so the offer rests entirely on this one, and it must be face-up for its race to
    // count.
    board.Affect(dragon, EFFECT_EXTRA_RELEASE_NONSUM);
    board.Place(me, LOCATION_DECK, {.race = RACE_WYRM, .level = 4});
    EXPECT_EQ(board.CanActivate(card), faceup);
  }
}

// The Token that the card makes has the next passcode, so the tests look for kGift + 1.
constexpr Passcode kGift = 28053763;

// Follows the card through two full turns: the cost of putting it on the field, a Token for its
// player at each use, the ban on Extra Deck summons, and the Tokens that the opponent gets when
// the turn ends.
TEST(LastingSummons, TwoTokensEachAndNoExtraDeckSummons) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kGift);
  Card second = board.Place(me, LOCATION_SZONE, kGift, kUp);
  // The first activation only puts the card from the hand onto the field, and that costs 1000 of
  // the starting 8000. The second call on the same card uses its effect.
  board.Activate(card).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.Activate(card).Resolve();
  Card token = Duel::GetFieldGroup(me, LOCATION_MZONE, LOCATION_NONE).GetFirst();
  EXPECT_TRUE(token.IsCode(kGift + 1) && token.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_TRUE(token.IsLevel(1) && token.IsRace(RACE_MACHINE) &&
              token.IsAttribute(ATTRIBUTE_EARTH) && token.IsAttack(300) && token.IsDefense(300));
  // The limit here belongs to the copy and not to the name: the other copy still works and brings
  // the Token count to two, and only then are both used up.
  board.Activate(second).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  EXPECT_FALSE(board.CanActivate(card) || board.CanActivate(second));
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  // Tries the summon from inside an effect of this player. The fusion staying in the Extra Deck is
  // the lock at work, as the same call succeeds two turn ends later.
  board.Do(me, [=](const Call& call) { Duel::SpecialSummon(fusion, call.tp); }).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
  // The opponent's Tokens come only as the turn ends, one for each use, so two here. They are
  // owned by the opponent as well as controlled by them.
  board.EndTurn().Resolve();
  Group gifts = Duel::GetFieldGroup(opponent, LOCATION_MZONE, LOCATION_NONE);
  EXPECT_EQ(gifts.size(), 2);
  EXPECT_TRUE(gifts.GetFirst().IsCode(kGift + 1) && gifts.GetFirst().IsControler(opponent) &&
              gifts.GetFirst().GetOwner() == opponent);
  // The lock has ended with the turn that it was for.
  board.EndTurn().Resolve();
  board.Do(me, [=](const Call& call) { Duel::SpecialSummon(fusion, call.tp); }).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

// Under locks that let each player summon only a monster with the Token's own data, both Tokens
// still come.
TEST(LastingSummons, BothTokensAreAskedForWithTheirOwnData) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGift, kUp);
  for (Player player : {me, opponent}) {
    // The function says what is forbidden, hence the negation: only a monster with all six of the
    // Token's properties gets through. If the card asked whether it may summon with one value left
    // out or wrong, the lock would refuse and no Token would come.
    board.Affect(player, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
      return !(c.IsRace(RACE_MACHINE) && c.IsAttribute(ATTRIBUTE_EARTH) && c.IsLevel(1) &&
               c.IsAttack(300) && c.IsDefense(300) && c.IsType(TYPE_TOKEN));
    });
  }
  board.Activate(card).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

TEST(LastingSummons, TheGiftsTokenIsDeclaredForNoPlayerAndItsSummonForItsPlayer) {
  // The opponent uses the card in their own turn, so the player declared with the summon cannot be
  // mistaken for the one the other tests play as. The Token entry carries PLAYER_0, the value for
  // no player.
  Board board({.turn_player = opponent});
  Card card = board.Place(opponent, LOCATION_SZONE, kGift, kUp);
  board.Activate(card).Inspect([] { ExpectDeclaredTokens(1, 1, PLAYER_0, opponent); }).Resolve();
}

// The lock and the Token both depend on the card still being on the field at resolution. The
// Fusion Monster coming out afterwards shows that no lock was left behind.
TEST(LastingSummons, TheGiftGoneBeforeItResolvesLocksNothingAndMakesNoToken) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGift, kUp);
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  board.Do(me, [=](const Call& call) { Duel::SpecialSummon(fusion, call.tp); }).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

TEST(LastingSummons, TheOpponentsTokenNeedsRoomAndTheLockStandsWithoutAToken) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGift, kUp);
  // With all five zones taken there is no room for the Token due at the end of the turn. It is
  // simply not made, and the count stays at five.
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Activate(card).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 5);

  // From here on the Duel functions speak of this board, which is why the opponent's count below
  // is 0 and not the 5 of the first one.
  Board full;
  Card other = full.Place(me, LOCATION_SZONE, kGift, kUp);
  // The zones fill up after activation, so the player gets no Token, yet the lock is still laid. A
  // Fusion Monster could use the Extra Monster Zone even now, so its staying in the Extra Deck is
  // due to the lock.
  full.Activate(other).Meanwhile([&] { full.Fill(me, LOCATION_MZONE, 5); }).Resolve();
  Card fusion = full.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  full.Do(me, [=](const Call& call) { Duel::SpecialSummon(fusion, call.tp); }).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  full.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);  // no token, no gift
}

// These two cards work as a pair. The first also makes a Trap usable in the turn it is Set, and
// its summon sends both of them to the Graveyard.
constexpr Passcode kSetter = 29762407, kPartner = 89194033;

// Makes a Trap with a bare activation, so that there is something to activate, and Sets it from
// the hand by a real play. That way it counts as Set this turn, which is the state the tests need.
Card SetTrap(Board& board) {
  Card trap = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP});
  Activation(trap).Register();
  board.Set(trap).Resolve();
  return trap;
}

TEST(LastingSummons, OneTrapATurnByNameIsUsableTheTurnItIsSet) {
  Board board;
  board.Place(me, LOCATION_SZONE, kSetter, kUp);
  // A second copy that must not add a second Trap: after one Trap has been used, the other is
  // refused although two copies lie face-up.
  Card other = board.Place(me, LOCATION_SZONE, kSetter, kUp);
  Card first = SetTrap(board), second = SetTrap(board);
  EXPECT_TRUE(board.CanActivate(first));
  board.Activate(first).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
  Duel::SendtoGrave(other, REASON_RULE);
  // The counter-check: on a board without the card, a Trap made the same way cannot be activated
  // in the turn it was Set.
  Board without;
  EXPECT_FALSE(without.CanActivate(SetTrap(without)));
}

TEST(LastingSummons, BothGoForAMonsterFromTheHandDeckOrAFusionFromTheExtraDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kSetter, kUp);
  Card partner = board.Place(me, LOCATION_SZONE, kPartner, kUp);
  Card monster = board.Place(me, LOCATION_DECK);
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
  // Offering fixes the list for the summon to the Deck monster alone, so the Synchro Monster in
  // the Extra Deck must not appear there. The partner is chosen before that, and both cards end up
  // in the Graveyard.
  board.Activate(card).Choose(partner).Offering({monster}).Choose(monster).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && partner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// Monsters from the hand and Deck need a Main Monster Zone, while a Fusion Monster can also use
// the Extra Monster Zone. With the five main zones full, the offer therefore depends on what kind
// of monster the Extra Deck holds.
TEST(LastingSummons, FullZonesLeaveOnlyTheFusion) {
  for (bool fusion : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kSetter, kUp);
    board.Place(me, LOCATION_SZONE, kPartner, kUp);
    board.Place(me, LOCATION_HAND);
    board.Place(me, LOCATION_DECK);
    board.Place(me, LOCATION_EXTRA, {.type = fusion ? TYPE_FUSION : TYPE_XYZ});
    board.Fill(me, LOCATION_MZONE, 5);
    EXPECT_EQ(board.CanActivate(card), fusion);
  }
  Board locked;  // nor while its player cannot Special Summon
  Card locked_setter = locked.Place(me, LOCATION_SZONE, kSetter, kUp);
  locked.Place(me, LOCATION_SZONE, kPartner, kUp);
  locked.Place(me, LOCATION_DECK);
  locked.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  EXPECT_FALSE(locked.CanActivate(locked_setter));
  Board taken;  // nor, with its own Extra Monster Zone taken, the Fusion
  Card setter = taken.Place(me, LOCATION_SZONE, kSetter, kUp);
  taken.Place(me, LOCATION_SZONE, kPartner, kUp);
  taken.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  taken.Fill(me, LOCATION_MZONE, 5);
  // Main Monster Zones are numbered 0 to 4, so sequence 5 is an Extra Monster Zone. Together with
  // the five monsters from Fill this leaves the Fusion Monster nowhere to go.
  taken.Place(me, LOCATION_MZONE, {}, {.sequence = 5});
  EXPECT_FALSE(taken.CanActivate(setter));
  Board facedown;
  Card card = facedown.Place(me, LOCATION_SZONE, kSetter, kUp);
  // There is a monster in the Deck and the field has room, so the refusal is due only to the
  // partner lying face-down.
  facedown.Place(me, LOCATION_SZONE, kPartner, {.position = POS_FACEDOWN});
  facedown.Place(me, LOCATION_DECK);
  EXPECT_FALSE(facedown.CanActivate(card));
}

}  // namespace

namespace {

constexpr Lying kShown = {.position = POS_FACEUP};
constexpr Passcode kCourt = 28340377;

// The summon is open to a player whose field is empty or holds only face-up Knights. A Knight that
// lies face-down blocks it just as a monster of another name does.
TEST(LastingSummons, AKnightComesOnlyToAFieldOfFaceUpKnights) {
  struct Case {
    // No value leaves the field empty, 0 puts down a monster that is no Knight, and any other
    // value is the passcode of the Knight to place. That is why the code below tests the optional
    // first and its value second.
    std::optional<Passcode> present;
    Position position;
    bool offered;
  };
  for (const Case& test : {
           Case{std::nullopt, POS_FACEUP_ATTACK, true},
           Case{CARD_KING_KNIGHT, POS_FACEUP_ATTACK, true},
           Case{CARD_KING_KNIGHT, POS_FACEDOWN_DEFENSE, false},
           Case{0, POS_FACEUP_ATTACK, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kCourt, kShown);
    if (test.present) {
      if (*test.present) {
        board.Place(me, LOCATION_MZONE, *test.present, {.position = test.position});
      } else {
        board.Place(me, LOCATION_MZONE);
      }
    }
    Card knight = board.Place(me, LOCATION_GRAVE, CARD_QUEEN_KNIGHT);
    board.Place(me, LOCATION_GRAVE, CARD_JACK_KNIGHT);  // for a second use of either
    // Two cards in the Deck keep the draw possible. Together with the second Knight in the
    // Graveyard they make sure that the refusal of both effects after one use comes from the limit
    // they share.
    board.Fill(me, LOCATION_DECK, 2);
    // Effect 0 is the summon of a Knight and effect 1 is the draw.
    EXPECT_EQ(board.CanActivate(card, 0), test.offered);
    if (test.offered) {
      board.Activate(card, 0).Choose(knight).Resolve();
      EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
      EXPECT_FALSE(board.CanActivate(card, 0) || board.CanActivate(card, 1));  // one of the two
    }
  }
}

TEST(LastingSummons, AKnightComesFromTheHandOrGraveyardButNotFromTheDeck) {
  // The list takes its element type from the first pair, which is why that one is spelled out and
  // the second can be bare braces.
  for (auto [from, offered] : {std::pair(LOCATION_HAND, true), {LOCATION_DECK, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kCourt, kShown);
    Card knight = board.Place(me, from, CARD_JACK_KNIGHT);
    EXPECT_EQ(board.CanActivate(card, 0), offered);
    if (offered) {
      board.Activate(card, 0).Resolve();
      EXPECT_TRUE(knight.IsLocation(LOCATION_MZONE));
    }
  }
}

// The Knights may come from the hand and Graveyard together, but no name may appear twice. The
// second King therefore stays behind, and the number banished sets the number drawn.
TEST(LastingSummons, BanishingKnightsOfDifferentNamesDrawsAsMany) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kCourt, kShown);
  Card jack = board.Place(me, LOCATION_HAND, CARD_JACK_KNIGHT);
  Card queen = board.Place(me, LOCATION_HAND, CARD_QUEEN_KNIGHT);
  Card king = board.Place(me, LOCATION_GRAVE, CARD_KING_KNIGHT);
  Card twin = board.Place(me, LOCATION_GRAVE, CARD_KING_KNIGHT);
  board.Fill(me, LOCATION_DECK, 4);
  board.Activate(card, 1).Choose({jack, queen, king}).Resolve();
  EXPECT_TRUE(jack.IsLocation(LOCATION_REMOVED) && queen.IsLocation(LOCATION_REMOVED) &&
              king.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE));
  // The hand held two Knights, both were banished, and three cards were drawn for the three
  // Knights: 2 - 2 + 3 = 3.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  // A King is still in the Graveyard and one of the four Deck cards is left, so a draw of one
  // would be possible. The new copy is refused because the limit goes by name.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kCourt, kShown), 1));
}

TEST(LastingSummons, TheDrawNeedsAKnightItCanBanish) {
  // On the field, a Knight can be banished only where a rule sends such cards there instead.
  struct Case {
    // No value places a monster that is not a Knight, which shows that the name matters and not
    // just that some monster lies there.
    std::optional<Passcode> code;
    Location where;
    bool offered;
  };
  for (const Case& test : {
           Case{CARD_JACK_KNIGHT, LOCATION_GRAVE, true},
           Case{std::nullopt, LOCATION_GRAVE, false},
           Case{CARD_JACK_KNIGHT, LOCATION_MZONE, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kCourt, kShown);
    if (test.code) {
      board.Place(me, test.where, *test.code);
    } else {
      board.Place(me, test.where);
    }
    // Keeps the Deck stocked in every row, so that a refusal can never be put down to having
    // nothing to draw.
    board.Fill(me, LOCATION_DECK, 2);
    EXPECT_EQ(board.CanActivate(card, 1), test.offered);
  }
}

}  // namespace

namespace {

constexpr Passcode kGuard = 18634367;
constexpr Plain kTuner = {.type = TYPE_TUNER, .level = 1};

// Runs five turn ends in a row. The price of 1000 falls due only in the End Phase of the card's
// controller, and the card goes to the Graveyard once it can no longer be paid.
TEST(LastingSummons, TheGuardStopsOnlyTheOpponentsAttacksAndCostsItsControllerEachEndPhase) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanAttack(mine));
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_FALSE(board.CanAttack(theirs));
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);  // not in the opponent's End Phase
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // Just above the price: 1050 - 1000 leaves 50, and the card stays.
  Duel::SetLP(me, 1050);  // enough to pay
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 50);
  EXPECT_TRUE(card.IsLocation(LOCATION_SZONE));
  board.EndTurn().Resolve();
  // Below the price: nothing is taken, not even in part, and the card leaves instead.
  Duel::SetLP(me, 900);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 900);
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  // It is now the opponent's turn, as it was when the attack was refused, so the difference is
  // that the guard has gone.
  EXPECT_TRUE(board.CanAttack(theirs));
}

// With an Archfiend on the field and a Tuner in the Graveyard, activating the Set card asks
// whether to make the swap at once. Yes trades the guard for the Tuner, and No leaves both in
// place.
TEST(LastingSummons, TheGuardMayMakeWayForATunerAsItIsActivated) {
  for (bool yes : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kGuard);
    board.Place(me, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
    Card tuner = board.Place(me, LOCATION_GRAVE, kTuner);
    if (yes) {
      board.Activate(card).Yes().Resolve();
    } else {
      board.Activate(card).No().Resolve();
    }
    EXPECT_EQ(card.IsLocation(LOCATION_GRAVE), yes);
    EXPECT_EQ(tuner.IsLocation(LOCATION_MZONE), yes);
  }
  Board without;  // no Archfiend: no question
  Card card = without.Place(me, LOCATION_SZONE, kGuard);
  without.Place(me, LOCATION_GRAVE, kTuner);
  // Neither Yes nor No is scripted here, as the swap is not possible and the card just stays on
  // the field.
  without.Activate(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_SZONE));
}

TEST(LastingSummons, TheGuardsSwapNeedsTheArchfiendAndALevelOneTuner) {
  struct Case {
    Player archfiend;
    Plain tuner;
    Position position;
    bool offered;
  };
  // It does not matter who controls the Archfiend, as the opponent's will do, but it must be
  // face-up. The last two rows break the Tuner's two conditions one at a time: Level 2, and Level
  // 1 without being a Tuner.
  for (const Case& test : {
           Case{opponent, kTuner, POS_FACEUP_ATTACK, true},
           Case{me, kTuner, POS_FACEDOWN_DEFENSE, false},
           Case{me, {.type = TYPE_TUNER, .level = 2}, POS_FACEUP_ATTACK, false},
           Case{me, {.type = TYPE_EFFECT, .level = 1}, POS_FACEUP_ATTACK, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
    board.Place(test.archfiend, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND,
                {.position = test.position});
    board.Place(me, LOCATION_GRAVE, test.tuner);
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
}

TEST(LastingSummons, TheGuardGoneBeforeItsSwapResolvesSummonsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
  Card tuner = board.Place(me, LOCATION_GRAVE, kTuner);
  // The guard itself is half of the swap. Once it is back in the hand it cannot go to the
  // Graveyard, and the Tuner does not come.
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
}

// The swap may be used once on a chain but again on a later chain of the same turn. The Archfiend
// is looked for again when it resolves.
TEST(LastingSummons, TheGuardsSwapOnceOnTheChainAndOnlyWhileTheArchfiendStays) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
  Card archfiend = board.Place(me, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
  Card tuner = board.Place(me, LOCATION_GRAVE, kTuner);
  // A second Tuner, so that a further use in answer to the first would still have something to
  // summon. Only the limit for the chain keeps the card from being offered.
  board.Place(me, LOCATION_GRAVE, kTuner);
  board.Activate(card)
      .Choose(tuner)
      .NeverOffering(card)
      .Meanwhile([&] { Duel::SendtoGrave(archfiend, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
  board.Place(opponent, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
  // Works in the same turn because the earlier chain is over, and the opponent's Archfiend has
  // taken the place of the lost one.
  board.Activate(card).Choose(tuner).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && tuner.IsLocation(LOCATION_MZONE));
}

}  // namespace

namespace {

constexpr Passcode kBoost = 13513663;
constexpr Plain kDragon = {.race = RACE_DRAGON};

// Activating the Set card may include the boost at once: it banishes a Dragon from the Graveyard
// and gives a monster 700, so 1000 becomes 1700. Answering No leaves the use open for later in the
// turn.
TEST(LastingSummons, TheBoostAsItIsActivatedIsAskedForOutsideTheDamageStep) {
  for (bool yes : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kBoost);
    Card dragon = board.Place(me, LOCATION_GRAVE, kDragon);
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1000});
    if (yes) {
      board.Activate(card).Yes().Resolve();
    } else {
      board.Activate(card).No().Resolve();
    }
    EXPECT_EQ(dragon.IsLocation(LOCATION_REMOVED), yes);
    EXPECT_EQ(monster.GetAttack(), yes ? 1700 : 1000);
    EXPECT_EQ(board.CanActivate(card), !yes);  // once for each copy
  }
}

TEST(LastingSummons, InTheDamageStepTheActivationBoostsUnasked) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kBoost);
  board.Place(me, LOCATION_GRAVE, kDragon);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  // No answer is scripted, because in the Damage Step the boost comes with the activation. It
  // decides the battle: 1000 + 700 = 1700 beats the defender's 1500, while without it the attacker
  // would be lost.
  board.Attack(attacker, defender).RespondWhen(Duel::IsDamageStep, card).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
}

// When the face-up card is destroyed, it can summon a banished Dragon. The test lets that happen
// in the middle of a battle, a time at which many effects cannot be used.
TEST(LastingSummons, TheBoostRecallsABanishedDragonEvenInTheDamageStep) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kBoost, {.position = POS_FACEUP});
  Card dragon = board.Place(me, LOCATION_REMOVED, kDragon, {.position = POS_FACEUP});
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The opponent's Trap needs the flag to be usable in the Damage Step at all. Its target is a
  // card in the Spell & Trap Zone of the player opposite its own user, here the boost card.
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_SZONE)),
                                EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(attacker, defender)
      .By(opponent)
      .RespondWhen(Duel::IsDamageStep, quick)
      .Trigger(card)
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
}

// The watcher answers only when something is targeted, and its controller then gains 100. The rise
// from 8000 to 8100 is the proof that the recall targets its Dragon.
TEST(LastingSummons, TheRecallTargets) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kBoost, {.position = POS_FACEUP});
  board.Place(me, LOCATION_REMOVED, kDragon, {.position = POS_FACEUP});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, card).Trigger(card).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// The Dragon is there and the monster is a legal target, but the card is back in the hand on
// resolution, so the attack stays at 1000.
TEST(LastingSummons, TheBoostGoneBeforeItResolvesGivesNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kBoost, {.position = POS_FACEUP});
  board.Place(me, LOCATION_GRAVE, kDragon);
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1000);
}

TEST(LastingSummons, TheBoostNeedsADragonToBanishAndAFaceUpMonster) {
  struct Case {
    Plain banished;
    Location from;
    Position position;
    bool offered;
  };
  // The first row is the valid set, and the rest change one thing each: a Wyrm in place of the
  // Dragon, a face-down monster to boost, and a Dragon that is already banished and so cannot be
  // banished for this.
  for (const Case& test : {
           Case{kDragon, LOCATION_GRAVE, POS_FACEUP_ATTACK, true},
           Case{{.race = RACE_WYRM}, LOCATION_GRAVE, POS_FACEUP_ATTACK, false},
           Case{kDragon, LOCATION_GRAVE, POS_FACEDOWN_DEFENSE, false},
           Case{kDragon, LOCATION_REMOVED, POS_FACEUP_ATTACK, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kBoost, {.position = POS_FACEUP});
    board.Place(me, test.from, test.banished);
    board.Place(me, LOCATION_MZONE, {}, {.position = test.position});
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
}

// Both the boost of the face-up card and the one made as it is activated target.
TEST(LastingSummons, TheBoostTargets) {
  for (bool faceup : {true, false}) {
    Board board;
    Card card = faceup ? board.Place(me, LOCATION_SZONE, kBoost, {.position = POS_FACEUP})
                       : board.Place(me, LOCATION_SZONE, kBoost);
    board.Place(me, LOCATION_GRAVE, kDragon);
    board.Place(me, LOCATION_MZONE);
    Card watcher = board.PlaceTargetWatcher(opponent);
    if (faceup) {
      board.Activate(card).Respond(watcher).Resolve();
    } else {
      // The card lies Set in this branch, so the boost comes with its activation and the question
      // has to be answered before the watcher can respond.
      board.Activate(card).Yes().Respond(watcher).Resolve();
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
  }
}

// Uses one copy, destroys it, then uses a second copy in the same turn. This shows that the limit
// belongs to the copy, that a boost outlasts its card, and that the recall is optional and needs
// the card to have been face-up.
TEST(LastingSummons, ANewCopyBoostsAgainAndTheLeavingOneRecallsABanishedDragon) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kBoost, {.position = POS_FACEUP});
  board.Place(me, LOCATION_GRAVE, kDragon);
  // The second Dragon leaves something to banish after the first use, so the refusal that follows
  // comes from the copy's limit. It also feeds the second copy later on.
  board.Place(me, LOCATION_GRAVE, kDragon);
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Activate(card).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(card));
  Card banished = Duel::GetFieldGroup(me, LOCATION_REMOVED, LOCATION_NONE).GetFirst();
  board.Destroy(opponent, card).Trigger(card).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE));
  Card next = board.Place(me, LOCATION_SZONE, kBoost, {.position = POS_FACEUP});
  // The recalled Dragon is on the field too, so the target must be named. Two boosts then add up:
  // 1000 + 700 + 700 = 2400.
  board.Activate(next).Choose(monster).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2400);
  // Declined, or Set when it left: nothing comes back.
  Duel::Remove(banished, POS_FACEUP, REASON_RULE);
  // Once the recall has been declined, the Dragon stays banished. The Set copy destroyed after
  // this gets no scripted answer at all, as it has no recall to offer.
  board.Destroy(opponent, next).Decline(next).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  Card set = board.Place(me, LOCATION_SZONE, kBoost);
  board.Destroy(opponent, set).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

}  // namespace

namespace {

constexpr Passcode kRite = 24749710;

// Places a monster and records in its metatable that its text names the ritual card. That listing
// is what the rite looks for, and a monster placed without it is passed over.
Card Devoted(Board& board, Player player, Location where, const Plain& plain = {}) {
  Card card = board.Place(player, where, plain);
  card.GetMetatable().listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL};
  return card;
}

// The search adds the devoted monster, shows it to the opponent and then has a card discarded. The
// discard is a free choice from the hand, so the test names the card that was there before.
TEST(LastingSummons, TheRiteSearchesADevotedMonsterThenDiscardsOncePerTurnByName) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kRite, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kRite, {.position = POS_FACEUP});
  board.Place(me, LOCATION_DECK);
  Card devoted = Devoted(board, me, LOCATION_DECK);
  Card kept = board.Place(me, LOCATION_HAND);
  board.Activate(card, 0).Choose(kept).Resolve();
  EXPECT_TRUE(devoted.IsLocation(LOCATION_HAND) && board.WasShown(devoted, opponent));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  // Another monster to find, so both copies are refused for the limit by name and not because the
  // Deck has run dry.
  Devoted(board, me, LOCATION_DECK);
  EXPECT_FALSE(board.CanActivate(card, 0) || board.CanActivate(second, 0));
}

// One near miss for each condition: a plain monster in the right place, and a devoted one in the
// Graveyard.
TEST(LastingSummons, TheRiteFindsNothingWithoutADevotedMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kRite, {.position = POS_FACEUP});
  board.Place(me, LOCATION_DECK);
  Devoted(board, me, LOCATION_GRAVE);
  EXPECT_FALSE(board.CanActivate(card, 0));
}

// The trade returns a high-Level devoted monster from the field to the hand and summons a devoted
// one with a different name. The returned monster cannot come straight back, since it shares its
// own name.
TEST(LastingSummons, TheRiteTradesAHighMonsterForADevotedOneOfAnotherName) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kRite, {.position = POS_FACEUP});
  Card high = Devoted(board, me, LOCATION_MZONE, {.code = 70000001, .level = 7});
  // Has the same code as the monster on the field and would fit in every other way. No choice is
  // scripted, so the test relies on this one being ruled out.
  Card same = Devoted(board, me, LOCATION_HAND, {.code = 70000001, .level = 7});
  Card other = Devoted(board, me, LOCATION_HAND, {.level = 8});
  Card quick = board.PlaceQuick(opponent);
  EXPECT_FALSE(board.CanActivate(card, 1));  // only in answer to the opponent
  board.Activate(quick).Respond(card, 1).Resolve();
  EXPECT_TRUE(high.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(same.IsLocation(LOCATION_HAND));
}

// Level 7 is the lower bound: 7 is returned to the hand, while with 6 the rite is never offered in
// answer to the opponent's card.
TEST(LastingSummons, TheRitesTradeNeedsALevelSevenFaceUpMonster) {
  for (auto [level, offered] : {std::pair(7, true), {6, false}}) {
    Board again;
    Card rite = again.Place(me, LOCATION_SZONE, kRite, {.position = POS_FACEUP});
    Card high = Devoted(again, me, LOCATION_MZONE, {.level = level});
    Devoted(again, me, LOCATION_HAND);
    Card trap = again.PlaceQuick(opponent);
    if (offered) {
      again.Activate(trap).Respond(rite, 1).Resolve();
      EXPECT_TRUE(high.IsLocation(LOCATION_HAND));
    } else {
      again.Activate(trap).NeverOffering(rite).Resolve();
      EXPECT_TRUE(high.IsLocation(LOCATION_MZONE));
    }
  }
}

}  // namespace

namespace {

TEST(LastingSummons, TheRitesSearchBarsItsTradeOnTheSameChain) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 24749710, {.position = POS_FACEUP});
  Devoted(board, me, LOCATION_MZONE, {.level = 7});
  Devoted(board, me, LOCATION_HAND, {.level = 8});
  Devoted(board, me, LOCATION_DECK);
  Card quick = board.PlaceQuick(opponent);
  // All that the trade needs is there when the opponent responds: a Level 7 monster on the field,
  // another in the hand, and an effect of the opponent to answer. The search already on the chain
  // is what takes the offer away.
  board.Activate(card, 0)
      .By(opponent)
      .Respond(quick)
      .NoLongerOffering(card)
      .By(me)
      .ChooseAny()
      .ChooseAny()
      .Resolve();
}

// The trade is used twice on one chain, each time in answer to the opponent. The search stays
// barred until that chain has ended.
TEST(LastingSummons, TheRitesTradeBarsItsSearchOnTheSameChainButNotItself) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 24749710, {.position = POS_FACEUP});
  for (int level : {7, 8}) {
    Card high = board.Place(me, LOCATION_MZONE, {.level = level});
    high.GetMetatable().listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL};
    Card low = board.Place(me, LOCATION_HAND, {.level = 1});
    low.GetMetatable().listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL};
  }
  board.Place(me, LOCATION_DECK).GetMetatable().listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL};
  Card first = board.PlaceQuick(opponent), second = board.PlaceQuick(opponent);
  // Starts as true, so that the check at the end fails if the inspection in mid-chain never runs.
  bool search_offered = true;
  board.Activate(first)
      .Respond(card, 1)
      .ChooseAny()
      .By(opponent)
      .Respond(second)
      .Inspect([&] { search_offered = board.CanActivate(card, 0); })
      .Respond(card, 1)
      .ChooseAny()
      .ChooseAny()
      .ChooseAny()
      .Resolve();
  EXPECT_FALSE(search_offered);
  // Each of the two trades takes one monster off the field and brings one in, so the count is two
  // again.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  EXPECT_TRUE(board.CanActivate(card, 0));  // the chain is over
}

}  // namespace

namespace {

// The same rule for four cards: if the card is back in the hand when its effect resolves, the
// monster stays where it was.
TEST(LastingSummons, TheSummonsStopWhenTheCardHasLeft) {
  struct Case {
    Passcode code;
    Location from;
    Plain monster;
  };
  for (const Case& test : {
           Case{16960351, LOCATION_DECK, {.race = RACE_WYRM, .level = 4}},
           Case{28340377, LOCATION_GRAVE, {.code = CARD_JACK_KNIGHT}},
           Case{11908584, LOCATION_DECK, {.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 4}},
           Case{24449083, LOCATION_HAND, kFairy},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, test.code, {.position = POS_FACEUP});
    // These three lines lay down what the card in question needs for a legal activation: a Dragon
    // to Tribute, an Effect Monster to send, or a Level 1 Fairy as host. The Knight's summon needs
    // nothing more, as the field is empty.
    if (test.code == 16960351) board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 4});
    if (test.code == 11908584) board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
    if (test.code == 24449083) board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .level = 1});
    // Only the Knight row carries a code and is placed by its passcode. The other monsters are
    // placed by their plain data.
    Card monster = test.monster.code ? board.Place(me, test.from, test.monster.code)
                                     : board.Place(me, test.from, test.monster);
    board.Activate(card, 0).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
    EXPECT_TRUE(monster.IsLocation(test.from));
  }
}

TEST(LastingSummons, ThePartnersSummonTakesFromTheHandOrDeckButNotTheGraveyard) {
  for (auto [from, offered] :
       {std::pair(LOCATION_HAND, true), {LOCATION_DECK, true}, {LOCATION_GRAVE, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 29762407, {.position = POS_FACEUP});
    board.Place(me, LOCATION_SZONE, 89194033, {.position = POS_FACEUP});
    Card monster = board.Place(me, from);
    EXPECT_EQ(board.CanActivate(card), offered) << from;
    if (offered) {
      board.Activate(card).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    }
  }
}

TEST(LastingSummons, ThePartnersSummonIsOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, 29762407, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, 29762407, {.position = POS_FACEUP});
  Card partner = board.Place(me, LOCATION_SZONE, 89194033, {.position = POS_FACEUP});
  // With two of each card and two monsters in the Deck, a complete set is left after the first
  // use, so the second copy is refused only because of its name.
  board.Place(me, LOCATION_SZONE, 89194033, {.position = POS_FACEUP});
  board.Fill(me, LOCATION_DECK, 2);
  board.Activate(first).Choose(partner).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

// The summons and the search that are chosen at resolution are declared for no player, whoever
// uses them: here the opponent, in their own turn.
TEST(LastingSummons, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  struct Case {
    Passcode code;
    int effect;
    Category category;
    Location places;
    // Lays down what the card needs to be activated, all on the opponent's side because the
    // opponent is the one who uses it.
    std::function<void(Board&)> lay;
  };
  const Plain dragon = {.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 4};
  for (const Case& test : {
           Case{11908584, 0, CATEGORY_SPECIAL_SUMMON,
                LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE,
                [&](Board& board) {
                  board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
                  board.Place(opponent, LOCATION_DECK, dragon);
                }},
           Case{24449083, 0, CATEGORY_SPECIAL_SUMMON, LOCATION_HAND,
                [](Board& board) {
                  board.Place(opponent, LOCATION_MZONE, {.race = RACE_FAIRY, .level = 1});
                  board.Place(opponent, LOCATION_HAND, kFairy);
                }},
           Case{28340377, 0, CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_GRAVE,
                [](Board& board) { board.Place(opponent, LOCATION_GRAVE, CARD_JACK_KNIGHT); }},
           Case{16960351, 0, CATEGORY_SPECIAL_SUMMON, LOCATION_DECK,
                [](Board& board) {
                  board.Place(opponent, LOCATION_MZONE, {.race = RACE_DRAGON, .level = 4});
                  board.Place(opponent, LOCATION_DECK, {.race = RACE_WYRM, .level = 4});
                }},
           Case{1353770, 0, CATEGORY_SPECIAL_SUMMON, LOCATION_HAND,
                [](Board& board) { board.Place(opponent, LOCATION_HAND, kFairy); }},
           Case{24749710, 0, CATEGORY_TOHAND, LOCATION_DECK,
                [](Board& board) { Devoted(board, opponent, LOCATION_DECK); }},
           Case{kSetter, 0, CATEGORY_SPECIAL_SUMMON, LOCATION_DECK | LOCATION_HAND | LOCATION_EXTRA,
                [](Board& board) {
                  board.Place(opponent, LOCATION_SZONE, kPartner, kUp);
                  board.Place(opponent, LOCATION_DECK);
                }},
       }) {
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_SZONE, test.code, kUp);
    test.lay(board);
    board.Activate(card, test.effect)
        .Inspect([&] { ExpectDeclaredFrom(1, test.category, 1, PLAYER_0, test.places); })
        .ChooseAny()
        .Resolve();
  }
}

// The trade's summon from the hand, too, names no player.
TEST(LastingSummons, TheRitesTradeIsDeclaredForNoPlayer) {
  Board board;
  Card card = board.Place(opponent, LOCATION_SZONE, 24749710, kUp);
  // Its code sets its name apart from the monster in the hand, which the trade requires.
  Devoted(board, opponent, LOCATION_MZONE, {.code = 70000002, .level = 7});
  Devoted(board, opponent, LOCATION_HAND, {.level = 8});
  Card quick = board.PlaceQuick(me);
  board.Activate(quick)
      .Respond(card, 1)
      .Inspect([] { ExpectDeclaredFrom(2, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
      .Resolve();
}

}  // namespace
