#include "board.h"
#include "summon_kinds.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kBooster = 13002461, kSearcher = 14824019, kDigger = 20822520,
                   kRecycler = 21840375, kDrawer = 23314220, kPower = 25123082, kSeeker = 26732909,
                   kMaster = 29146185;

const Plain kBook = {.type = TYPE_SPELL, .setcodes = {SET_SPELLBOOK}};
const Plain kCaster = {.race = RACE_SPELLCASTER};

Plain Book(Passcode code) {
  return {.code = code, .type = TYPE_SPELL, .setcodes = {SET_SPELLBOOK}};
}

// The cost shuffles a Spellbook Spell back; the gains reach the opponent's Spellcaster too and
// outlast the turn. A second copy has a count of its own; a Warrior is no target.
TEST(Spellbook, TheBoosterRaisesASpellcasterForGood) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card second = board.Place(me, LOCATION_MZONE, kBooster);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .level = 3});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Card book = board.Place(me, LOCATION_GRAVE, kBook);
  board.Place(me, LOCATION_GRAVE, kBook);
  board.Place(me, LOCATION_GRAVE, Plain{.type = TYPE_SPELL});
  board.Activate(booster)
      .Choose({book})
      .Offering({booster, second, theirs})
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(book.IsLocation(LOCATION_DECK));
  EXPECT_EQ(theirs.GetAttack(), 1500);
  EXPECT_EQ(theirs.GetLevel(), 4);
  EXPECT_FALSE(board.CanActivate(booster));
  EXPECT_TRUE(board.CanActivate(second));
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1500);
  EXPECT_EQ(theirs.GetLevel(), 4);
}

// Forced on its Normal Summon and when flipped, even with nothing left to find.
TEST(Spellbook, TheSearcherSearchesOnSummonAndFlip) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card book = board.Place(me, LOCATION_DECK, kBook);
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL, .setcodes = {SET_SPELLBOOK}});
  board.Place(me, LOCATION_DECK, kCaster);
  board.Summon(searcher).Forced(searcher).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_HAND).Where([](Card c) {
              return c.IsSetCard(SET_SPELLBOOK) && c.IsSpell();
            })),
            1);
  (void)book;

  Board flipped;
  Card down = flipped.Place(me, LOCATION_MZONE, kSearcher, {.position = POS_FACEDOWN_DEFENSE});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  flipped.Reposition(down).Forced(down).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
}

// Only in its controller's own End Phase, and only after a Spellbook Spell Card was activated.
TEST(Spellbook, TheSeekerNeedsASpellbookActivationThisTurn) {
  auto lay = [](Board& board) {
    board.Place(me, LOCATION_DECK,
                {.attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER, .level = 5});
    board.Place(me, LOCATION_DECK,
                {.attribute = ATTRIBUTE_EARTH, .race = RACE_SPELLCASTER, .level = 7});
    board.Place(me, LOCATION_DECK,
                {.attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER, .level = 4});
    board.Place(me, LOCATION_DECK, kBook);
    return board.Place(me, LOCATION_MZONE, kSeeker);
  };
  {
    Board board;
    Card seeker = lay(board);
    board.EndTurn().NeverOffering(seeker).Resolve();
  }
  {
    Board board;
    Card seeker = lay(board);
    Card caster = Duel::GetFirstMatchingCard(
        Own(me, LOCATION_DECK).Where([](Card c) { return c.IsLevel(5); }));
    board.Place(me, LOCATION_GRAVE, kBook);
    board.Place(me, LOCATION_GRAVE, kBook);
    board.Activate(board.Place(me, LOCATION_HAND, kRecycler)).ChooseAny(2).Resolve();
    // Once per turn by name: a second copy is not offered beside it.
    Card copy = board.Place(me, LOCATION_MZONE, kSeeker);
    Card more = board.Place(me, LOCATION_DECK,
                            {.attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER, .level = 6});
    board.Place(me, LOCATION_DECK, kBook);
    board.EndTurn()
        .Trigger(seeker)
        .Offering({caster, more})
        .Choose({caster})
        .ChooseAny()
        .NoLongerOffering(copy)
        .Resolve();
    EXPECT_TRUE(seeker.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(caster.IsLocation(LOCATION_HAND));
  }
  {
    // A Spellbook Spell activated in the opponent's turn: their End Phase offers nothing.
    Board board({.turn_player = opponent});
    Card seeker = lay(board);
    board.Activate(board.Place(me, LOCATION_SZONE, kPower)).Resolve();
    board.EndTurn().NeverOffering(seeker).Resolve();
  }
}

// A Spellcaster's effect that summons the master: it takes back the 2 Spellbook Spells it declares,
// then the player can Special Summon nothing more this turn; revealing 4 different names
// wipes the field.
TEST(Spellbook, TheMasterTakesBackTwoAndMayWipeTheField) {
  Board board;
  Card master = board.Place(me, LOCATION_GRAVE, kMaster);
  Card caster = board.Place(me, LOCATION_MZONE, kCaster);
  Ignition(caster, LOCATION_MZONE)
      .SetOperation([master](const Call& call) { Duel::SpecialSummon(master, call.tp); })
      .Register();
  // The two taken back share names with those revealed: exactly 4 names in the hand.
  Card first = board.Place(me, LOCATION_GRAVE, Book(1001));
  Card second = board.Place(me, LOCATION_GRAVE, Book(1002));
  Group shown;
  for (Passcode code : {1001u, 1002u, 1003u, 1004u})
    shown.AddCard(board.Place(me, LOCATION_HAND, Book(code)));
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(caster)
      .Trigger(master)
      .Choose({first, second})
      .Inspect([=] {
        ExpectDeclared(0, CATEGORY_TOHAND, Group::FromCards({first, second}), PLAYER_0);
      })
      .Trigger(master)
      .Choose({shown.GetFirst()})
      .Choose({shown[1]})
      .Choose({shown[2]})
      .Choose({shown[3]})
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(shown[3], opponent));
  EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(master.IsLocation(LOCATION_MZONE));
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE, Plain{})).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

// A second Special Summon earlier in the turn, or a summon by another kind of card, offers
// nothing; four Spells of which two share a name are not enough for the wipe.
TEST(Spellbook, TheMasterNeedsItsOnlySummonByTheRightCard) {
  for (bool earlier : {false, true}) {
    Board board;
    Card master = board.Place(me, LOCATION_GRAVE, kMaster);
    board.Place(me, LOCATION_GRAVE, Book(1001));
    board.Place(me, LOCATION_GRAVE, Book(1002));
    if (earlier) board.SummonByEffect(board.Place(me, LOCATION_GRAVE, Plain{})).Resolve();
    Card caster = board.Place(me, LOCATION_MZONE, kCaster);
    Ignition(caster, LOCATION_MZONE)
        .SetOperation([master](const Call& call) { Duel::SpecialSummon(master, call.tp); })
        .Register();
    if (earlier) {
      board.Activate(caster).NeverOffering(master).Resolve();
    } else {
      for (Passcode code : {1001u, 1002u, 1003u, 1003u}) board.Place(me, LOCATION_HAND, Book(code));
      board.Activate(caster).Trigger(master).ChooseAny(2).NoLongerOffering(master).Resolve();
      EXPECT_TRUE(caster.IsOnField());
    }
  }
  Board board;
  Card master = board.Place(me, LOCATION_GRAVE, kMaster);
  board.Place(me, LOCATION_GRAVE, kBook);
  board.Place(me, LOCATION_GRAVE, kBook);
  board.SummonByEffect(master).NeverOffering(master).Resolve();
}

// A Pendulum Summon has no summoning effect, even between Spellcaster Scales; the effect of a
// Spellcaster monster or of a Spellbook Spell is answered.
TEST(Spellbook, TheMasterAnswersAnEffectButNotAPendulumSummon) {
  struct Case {
    SummonKind kind;
    Plain source;
    bool offered;
  };
  const Plain caster = {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER};
  for (auto [kind, source, offered] : {Case{SummonKind::kPendulum, caster, false},
                                       {SummonKind::kEffect, caster, true},
                                       {SummonKind::kEffect, kBook, true}}) {
    SCOPED_TRACE(NameOf(kind));
    Board board;
    Card master = board.Place(me, LOCATION_HAND, kMaster);
    Card first = board.Place(me, LOCATION_GRAVE, Book(1001));
    Card second = board.Place(me, LOCATION_GRAVE, Book(1002));
    LaidSummon summon = LaySummon(board, kind, source, me, master);
    if (offered) {
      summon.play.Trigger(master).Choose({first, second}).Resolve();
    } else {
      summon.play.NeverOffering(master).Resolve();
    }
    EXPECT_TRUE(master.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(first.IsLocation(LOCATION_HAND), offered);
  }
}

// Not with 4 Spellbook Spells in the Graveyard, nor after another Spell Card's activation; after
// it, only Spellbook Spell Cards can be activated. Both Spellbook Spells on top are taken.
TEST(Spellbook, TheDiggerTakesTheSpellbookSpellsOnTop) {
  {
    Board board;
    board.Fill(me, LOCATION_GRAVE, 4, kBook);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDigger)));
  }
  {
    Board board;
    board.Fill(me, LOCATION_GRAVE, 5, kBook);
    Card digger = board.Place(me, LOCATION_HAND, kDigger);
    Card other = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    Activation(other).Register();
    board.Activate(other).Resolve();
    EXPECT_FALSE(board.CanActivate(digger));
  }
  Board board;
  board.Fill(me, LOCATION_GRAVE, 5, kBook);
  Card digger = board.Place(me, LOCATION_HAND, kDigger);
  Card first = board.Place(me, LOCATION_DECK, kBook),
       second = board.Place(me, LOCATION_DECK, kBook);
  Card other = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Activation(other).Register();
  board.Activate(digger).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND) && second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(first, opponent));
  EXPECT_FALSE(board.CanActivate(other));
  EXPECT_TRUE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawer)));
}

TEST(Spellbook, TheRecyclerOnlyInItsOwnersTurn) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card recycler = board.Place(me, LOCATION_SZONE, kRecycler);
    Card first = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    Card second = board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    EXPECT_EQ(board.CanActivate(recycler), turn == me);
    if (turn == me) {
      board.Activate(recycler).ChooseAny(2).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2);  // the trap and the recycler
      EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
      (void)first;
    }
  }
}

// Not another copy of itself, nor a face-down Spellbook card; a Spellbook card in the hand or a
// face-up Spellcaster serves, and the draw follows.
TEST(Spellbook, TheDrawerSendsASpellbookCardOrASpellcaster) {
  {
    Board board;
    Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
    board.Place(me, LOCATION_HAND, kDrawer);
    board.Place(me, LOCATION_SZONE, kBook, {.position = POS_FACEDOWN});
    board.Place(me, LOCATION_MZONE, kCaster, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(me, LOCATION_MZONE, Plain{});
    EXPECT_FALSE(board.CanActivate(drawer));
  }
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card book = board.Place(me, LOCATION_HAND, kBook);
  Card caster = board.Place(me, LOCATION_MZONE, kCaster);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(drawer).Offering({book, caster}).Choose({book}).Resolve();
  EXPECT_TRUE(book.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawer)));
}

// 1000 ATK for the turn, and a search for each monster it destroys by battle.
TEST(Spellbook, ThePowerSearchesOnEachBattleDestruction) {
  Board board;
  Card power = board.Place(me, LOCATION_HAND, kPower);
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 1500});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Fill(me, LOCATION_DECK, 2, kBook);
  Card first = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card second = board.Place(opponent, LOCATION_MZONE, Plain{});
  Effect again = SingleEffect(caster, EFFECT_EXTRA_ATTACK).SetValue(1).Register();
  (void)again;
  board.Activate(power).Choose({caster}).Resolve();
  EXPECT_EQ(caster.GetAttack(), 2500);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Attack(caster, first).Trigger(power).ChooseAny().Resolve();
  board.Attack(caster, second).Trigger(power).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kPower)));
  board.EndTurn().Resolve();
  EXPECT_EQ(caster.GetAttack(), 1500);
}

// The opponent's copy powered up their Spellcaster; sent to the Graveyard and summoned to this
// side, it is a new card: only the copy activated on it since answers its battles.
TEST(Spellbook, ThePowerAnswersOnlyTheMonsterThatItPoweredUp) {
  Board board;
  Card first = board.Place(opponent, LOCATION_SZONE, kPower);
  Card second = board.Place(me, LOCATION_HAND, kPower);
  board.Fill(me, LOCATION_DECK, 2, kBook);
  board.Fill(opponent, LOCATION_DECK, 2, kBook);
  Card caster = board.Place(opponent, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 1500});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(first).Choose({caster}).Resolve();
  board
      .Do(me,
          [caster](const Call&) {
            Duel::SendtoGrave(caster, REASON_EFFECT);
            Duel::SpecialSummon(caster, me);
          })
      .Resolve();
  board.Activate(second).Choose({caster}).Resolve();
  int hand = Duel::GetFieldGroupCount(opponent, LOCATION_HAND);
  board.Attack(caster, theirs).NeverOffering(first).Trigger(second).ChooseAny().Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand);
}

// The monster that it powered up is banished and returned by an earlier link's cost after it won
// its battle, before the search's link is made: it did destroy a monster by battle, and the
// search still comes.
TEST(Spellbook, ThePowerSearchesWhenItsMonsterMovedOnBeforeTheLink) {
  Board board;
  Card power = board.Place(me, LOCATION_HAND, kPower);
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 1500});
  Card book = board.Place(me, LOCATION_DECK, kBook);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card holder = board.Place(me, LOCATION_MZONE, Plain{});
  BanishesAndReturnsOn(holder, EVENT_BATTLE_DESTROYING, caster);
  board.Activate(power).Choose({caster}).Resolve();
  board.Attack(caster, theirs).First(holder).Trigger(power).Resolve();
  EXPECT_EQ(caster.GetAttack(), 1500) << "a new card, without the 1000 ATK";
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(book.IsLocation(LOCATION_HAND));
}

// If the first Spellbook Spell on top cannot go to the hand, both go to the Graveyard.
TEST(Spellbook, TheDiggerSendsBothAwayWhenTheFirstCannotBeTaken) {
  Board board;
  board.Fill(me, LOCATION_GRAVE, 5, kBook);
  Card digger = board.Place(me, LOCATION_HAND, kDigger);
  Card second = board.Place(me, LOCATION_DECK, kBook);
  Card first = board.Place(me, LOCATION_DECK, kBook);
  board.Affect(first, EFFECT_CANNOT_TO_HAND);
  board.Activate(digger).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
}

// The search still comes when the powered-up monster is destroyed in the battle it wins.
TEST(Spellbook, ThePowerSearchesEvenWhenItsMonsterFell) {
  Board board;
  Card power = board.Place(me, LOCATION_HAND, kPower);
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 1000});
  Card book = board.Place(me, LOCATION_DECK, kBook);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Activate(power).Choose({caster}).Resolve();
  board.Attack(caster, theirs).Trigger(power).Resolve();
  EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(book.IsLocation(LOCATION_HAND));
}

// The drawer's sent card is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(Spellbook, TheDrawersSendingIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card drawer = board.Place(opponent, LOCATION_HAND, kDrawer);
  Card book = board.Place(opponent, LOCATION_HAND, kBook);
  board.Place(opponent, LOCATION_HAND, Plain{});
  board.Activate(drawer)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_HAND | LOCATION_ONFIELD);
      })
      .Choose({book})
      .Resolve();
}

// What the searcher, the digger and the seeker take from the Deck is chosen at resolution and
// declared for no player: here they are the opponent's.
TEST(Spellbook, TheSearchesAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
    board.Place(opponent, LOCATION_DECK, kBook);
    board.Summon(searcher)
        .Forced(searcher)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    board.Fill(opponent, LOCATION_GRAVE, 5, kBook);
    Card digger = board.Place(opponent, LOCATION_HAND, kDigger);
    board.Fill(opponent, LOCATION_DECK, 2, kBook);
    board.Activate(digger)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  Board board({.turn_player = opponent});
  board.Place(opponent, LOCATION_DECK,
              {.attribute = ATTRIBUTE_DARK, .race = RACE_SPELLCASTER, .level = 5});
  board.Place(opponent, LOCATION_DECK,
              {.attribute = ATTRIBUTE_EARTH, .race = RACE_SPELLCASTER, .level = 7});
  board.Place(opponent, LOCATION_DECK,
              {.attribute = ATTRIBUTE_LIGHT, .race = RACE_SPELLCASTER, .level = 4});
  board.Place(opponent, LOCATION_DECK, kBook);
  Card seeker = board.Place(opponent, LOCATION_MZONE, kSeeker);
  board.Fill(opponent, LOCATION_GRAVE, 2, kBook);
  board.Activate(board.Place(opponent, LOCATION_HAND, kRecycler)).ChooseAny(2).Resolve();
  board.EndTurn()
      .Trigger(seeker)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 2, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .ChooseAny()
      .Resolve();
}

// The search that the power gives on a battle destruction declares 1 card from the Deck.
TEST(Spellbook, ThePowersSearchIsDeclared) {
  Board board;
  Card power = board.Place(me, LOCATION_HAND, kPower);
  Card caster = board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 1500});
  Card book = board.Place(me, LOCATION_DECK, kBook);
  Card first = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(power).Choose({caster}).Resolve();
  board.Attack(caster, first)
      .Trigger(power)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(book.IsLocation(LOCATION_HAND));
}

}  // namespace
