/*
 * Plays out one Hieratic Link Monster, Xyz Monster, Spell and Trap on small duels built with
 * Board. A test places the cards, scripts a play as a chain of choices ending in Resolve, and then
 * checks where the cards went and what their stats became. Refusals are asked through CanActivate,
 * CanSpecialSummon or CanAttack, usually with every other requirement met so that only one cause
 * is left. The last two tests look instead at what an effect declares while it is still on the
 * chain.
 */
#include "board.h"

namespace {

constexpr Passcode kTrap = 11975962, kLink = 24361622, kSearch = 25377819, kXyz = 27337596;

// Its stats are above 0 so that the zeroing shows, and it has no Hieratic setcode, so it also
// serves as the card that the Spell and the Trap must pass over.
const Plain kDragon = {.race = RACE_DRAGON, .attack = 2000, .defense = 1500};
const Plain kHieratic = {.setcodes = {SET_HIERATIC}, .race = RACE_DRAGON};

// The Link may Tribute itself in the opponent's turn; its forced trigger then brings a Dragon from
// the Deck whose ATK and DEF become 0.
TEST(Hieratic, TheLinkTributesItselfToReturnACardAndSummonsAZeroedDragon) {
  Board board({.turn_player = opponent});
  Card link = board.Place(me, LOCATION_EMZONE, kLink);
  Card spell =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  // A second card that could be returned, so choosing the Spell is a real choice.
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card dragon = board.Place(me, LOCATION_DECK, kDragon);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Activate(link).Choose({link}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  ASSERT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(dragon.GetAttack(), 0);
  EXPECT_EQ(dragon.GetDefense(), 0);
  // The Link's zeroing can be negated, unlike the Xyz's, which carries this flag.
  EXPECT_FALSE(dragon.IsHasEffect(EFFECT_SET_ATTACK).IsHasProperty(EFFECT_FLAG_CANNOT_DISABLE));

  // Tributing another monster, it returns a card once per turn.
  Board other({.turn_player = opponent});
  Card second = other.Place(me, LOCATION_EMZONE, kLink);
  Card fodder = other.Place(me, LOCATION_MZONE, Plain{});
  Group spells =
      other.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
  other.Activate(second).Choose({fodder}).Choose({spells.GetFirst()}).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE) && spells.GetFirst().IsLocation(LOCATION_HAND));
  // One Spell is still there to return and the Link could Tribute itself, so only the spent use
  // can refuse this.
  EXPECT_FALSE(other.CanActivate(second));
}

TEST(Hieratic, TheLinksReturnNeedsAnExtraMonsterZoneInTheOpponentsTurn) {
  // The first row meets both conditions; each of the others drops exactly one, the Extra Monster
  // Zone or the opponent's turn.
  for (auto [extra, theirs, offered] :
       {std::tuple(true, true, true), {false, true, false}, {true, false, false}}) {
    Board board({.turn_player = theirs ? opponent : me});
    Card link = board.Place(me, extra ? LOCATION_EMZONE : LOCATION_MZONE, kLink);
    // Gives the effect a card to return, so a refusal cannot come from having no target.
    board.Place(opponent, LOCATION_MZONE, Plain{});
    EXPECT_EQ(board.CanActivate(link), offered) << extra << theirs;
  }
}

// Tributed for something else, it still summons, and it finds nothing quietly.
TEST(Hieratic, TheLinksTriggerAnswersAnyTributeAndEndsQuietlyWithoutADragon) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  // In the hand this time: the trigger takes a Dragon from there as well as from the Deck.
  Card dragon = board.Place(me, LOCATION_HAND, kDragon);
  board.Tribute(me, link).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(dragon.GetAttack(), 0);
  // A second copy Tributed that turn summons nothing.
  Card copy = board.Place(me, LOCATION_MZONE, kLink);
  // The first Dragon has already left the hand, so without this one the copy would summon nothing
  // merely for want of a Dragon.
  Card kept = board.Place(me, LOCATION_HAND, kDragon);
  board.Tribute(me, copy).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));

  Board bare;
  Card other = bare.Place(me, LOCATION_MZONE, kLink);
  bare.Place(me, LOCATION_HAND, Plain{});
  bare.Tribute(me, other).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

TEST(Hieratic, TheLinkAndTheXyzAreMadeOfDragons) {
  for (Race race : {RACE_DRAGON, RACE_WYRM}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
    // Number and Level stay the same in both passes, so the Wyrms can fail only by their race.
    board.Fill(me, LOCATION_MZONE, 2, {.race = race, .level = 6});
    EXPECT_EQ(board.CanSpecialSummon(link), race == RACE_DRAGON);
    EXPECT_EQ(board.CanSpecialSummon(xyz), race == RACE_DRAGON);
  }
}

TEST(Hieratic, TheXyzSummonsAZeroedDragonAndGivesUpItsAttack) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Attach(xyz);
  // A second Dragon stays in the Deck, and one of the two materials stays attached, so the later
  // refusal to activate is not for lack of either.
  board.Place(me, LOCATION_DECK, kDragon);
  Card dragon = board.Place(me, LOCATION_DECK, kDragon);
  // The first choice is the material to detach, the second the Dragon to summon.
  board.Activate(xyz).ChooseAny().Choose({dragon}).Resolve();
  ASSERT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(dragon.GetAttack(), 0);
  EXPECT_EQ(dragon.GetDefense(), 0);
  EXPECT_TRUE(dragon.IsHasEffect(EFFECT_SET_DEFENSE).IsHasProperty(EFFECT_FLAG_CANNOT_DISABLE));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  EXPECT_FALSE(board.CanActivate(xyz));
  EXPECT_FALSE(board.CanAttack(xyz));
}

TEST(Hieratic, TheXyzCannotSummonAfterAttackingNorWithoutADragon) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  board.Attach(xyz);
  board.Place(me, LOCATION_DECK, kDragon);
  board.Attack(xyz).Resolve();
  // Asked during the Battle Phase, the refusal might be due to the phase alone; in Main Phase 2
  // the attack is what bars it.
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(xyz));

  Board plain;
  Card other = plain.Place(me, LOCATION_MZONE, kXyz);
  plain.Attach(other);
  plain.Place(me, LOCATION_DECK, {.race = RACE_WYRM});
  EXPECT_FALSE(plain.CanActivate(other));
}

TEST(Hieratic, TheSpellSearchesOnlyAHieraticMonster) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSearch);
  Card monster = board.Place(me, LOCATION_DECK, kHieratic);
  // Each of these two misses one condition: this one is Hieratic but no monster, the next a
  // monster but not Hieratic.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_HIERATIC}});
  board.Place(me, LOCATION_DECK, kDragon);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
}

TEST(Hieratic, TheTrapTributesAHieraticToBanishAnOpponentsCard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card hieratic = board.Place(me, LOCATION_MZONE, kHieratic);
  Card target = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(trap).Choose({target}).Resolve();
  EXPECT_TRUE(hieratic.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_REMOVED));

  Board other;
  Card second = other.Place(me, LOCATION_SZONE, kTrap);
  // Neither card can be the Tribute: the Dragon is on the field but not Hieratic, the Hieratic
  // monster is still in the hand. The opponent's monster keeps a target available.
  other.Place(me, LOCATION_MZONE, kDragon);
  other.Place(me, LOCATION_HAND, kHieratic);
  other.Place(opponent, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(other.CanActivate(second));
}

// The Dragons that the Link and the Xyz summon are chosen at resolution and declared for no player:
// here the cards are the opponent's.
TEST(Hieratic, TheSummonedDragonsAreDeclaredForNoPlayer) {
  {
    Board board;
    Card link = board.Place(opponent, LOCATION_EMZONE, kLink);
    Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(opponent, LOCATION_DECK, kDragon);
    board.Activate(link)
        .Choose({link})
        .Choose({spell})
        .Forced(link)
        .Inspect([] {
          // Checked once the trigger is on the chain but before its Dragon is chosen. A
          // declaration naming the cards' owner would give the opponent and fail here.
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK);
        })
        .ChooseAny()
        .Resolve();
  }
  {
    // The Xyz acts in its own player's turn, so the turn is the opponent's, whereas the Link above
    // needed the other player's.
    Board board({.turn_player = opponent});
    Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    board.Place(opponent, LOCATION_DECK, kDragon);
    board.Activate(xyz)
        .ChooseAny()
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
}

// The Spell's search declares 1 card from the Deck, for no player.
TEST(Hieratic, TheSpellsSearchIsDeclared) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kSearch);
  Card found = board.Place(opponent, LOCATION_DECK, kHieratic);
  board.Activate(spell)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

}  // namespace
