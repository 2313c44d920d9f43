/*
 * Plays out eight search cards whose find depends on another card: one that was sent, revealed,
 * Tributed, banished or picked sets the name, Level, race or attribute of what may be taken. A
 * test sets up a Board, asks CanActivate or plays an action through to Resolve, then checks where
 * the cards ended up. The order of Place calls carries meaning: near misses go down first,
 * activation is refused, and then the one missing card is added, so that card alone explains the
 * change. Several tests end by trying the card again in the same turn.
 */
#include "board.h"

namespace {

// These eight are the cards under test. The passcodes below them are what some of them search for,
// reveal or use.
constexpr Passcode kSameName = 1033312, kSpellAndMonster = 13048472, kPsychicPrice = 16238373,
                   kSameLevel = 20417688, kTributeKey = 20513882, kBanishedPair = 20862918,
                   kOpponentPicks = 23270035, kNamingMonster = 24461358;
// Of the ritual cards: a Ritual Spell and the monster it names; one that a monster names; a Ritual
// Spell for any Ritual Monster of Level 3 and the Level 3 monster that it summons.
constexpr Passcode kRitualSpell = 17888577, kRitualMonster = 34072799;
// Here the naming runs the other way from the pair above: the monster names the Ritual Spell. The
// pairs therefore cannot stand in for each other, and each serves as a near miss in tests of the
// other direction.
constexpr Passcode kNamedSpell = 41182875, kNamingRitual = 26932788;
constexpr Passcode kLevelThreeSpell = 23965037, kLevelThreeRitual = 99414168;
// A second pair of the same direction, so that a pool can hold two Ritual Spells that each have
// their own monster.
constexpr Passcode kOtherNamedSpell = 23459650, kOtherNamingRitual = 24175232;

TEST(MatchedSearches, ASecondCopyOfTheSentNormalMonsterIsAdded) {
  struct Case {
    int copies, level;
    CardType type;
    bool offered;
  };
  // Sharing one code is what makes the placed cards copies of each other; the search goes by name.
  constexpr Passcode kNormal = 900500001;
  // The first row is the working case. Each later row changes one thing: a single copy, Level 5
  // instead of 4, or an Effect Monster instead of a Normal one.
  for (Case row : {Case{2, 4, TYPE_NORMAL, true},
                   {1, 4, TYPE_NORMAL, false},
                   {2, 5, TYPE_NORMAL, false},
                   {2, 4, TYPE_EFFECT, false}}) {
    SCOPED_TRACE(row.level);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kSameName);
    Card second = board.Place(me, LOCATION_HAND, kSameName);
    Group copies = board.Fill(me, LOCATION_DECK, row.copies,
                              {.code = kNormal, .type = row.type, .level = row.level});
    // A wrong answer ends the whole test here, later rows included, because the steps below would
    // script an activation that is not on offer.
    ASSERT_EQ(board.CanActivate(spell), row.offered);
    if (!row.offered) continue;
    board.Activate(spell).Choose({copies[0]}).Resolve();
    // The chosen copy goes to the Graveyard and the other one, which was never named in the
    // script, is the one added to the hand.
    EXPECT_TRUE(copies[0].IsLocation(LOCATION_GRAVE) && copies[1].IsLocation(LOCATION_HAND));
    board.Fill(me, LOCATION_DECK, 2, {.code = kNormal});
    EXPECT_FALSE(board.CanActivate(second));
  }
}

TEST(MatchedSearches, ARitualSpellAndItsMonsterFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpellAndMonster);
  Card ritual = board.Place(me, LOCATION_DECK, kRitualSpell);
  board.Place(me, LOCATION_DECK, kNamedSpell);
  // Two Ritual Spells are in the Deck but no Ritual Monster is anywhere yet, so there is no pair
  // to take.
  EXPECT_FALSE(board.CanActivate(spell));
  Card monster = board.Place(me, LOCATION_GRAVE, kRitualMonster);
  // A near miss: this monster names a Ritual Spell in the Deck, but the search wants a monster
  // that the Spell names.
  board.Place(me, LOCATION_GRAVE, kNamingRitual);
  board.Activate(spell).Choose({ritual, monster}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_HAND) && monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));
  // A complete new pair is put in the Deck first, so the refusal that follows comes from the limit
  // of one use per turn and not from a lack of targets.
  board.Place(me, LOCATION_DECK, kRitualSpell);
  board.Place(me, LOCATION_DECK, kRitualMonster);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpellAndMonster)));
}

// The large pool: sixty candidates in the Deck and the Graveyard, twenty copies of the one Ritual
// Spell that names a monster present and forty Ritual monsters, of which one is the named one.
TEST(MatchedSearches, ARitualSpellFindsItsMonsterAmongSixtyCandidates) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpellAndMonster);
  Group rituals;
  for (int i = 0; i < 20; ++i) rituals.AddCard(board.Place(me, LOCATION_DECK, kRitualSpell));
  Plain other = {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 6};
  // The monsters add up to forty: 18 here, 18 in the Graveyard, two copies of the naming monster,
  // one Level 3 Ritual and the named one. With the twenty Spells that makes sixty, 39 in the Deck
  // and 21 in the Graveyard.
  board.Fill(me, LOCATION_DECK, 18, other);
  board.Fill(me, LOCATION_GRAVE, 18, other);
  board.Place(me, LOCATION_DECK, kNamingRitual);
  board.Place(me, LOCATION_GRAVE, kNamingRitual);
  board.Place(me, LOCATION_GRAVE, kLevelThreeRitual);
  Card monster = board.Place(me, LOCATION_GRAVE, kRitualMonster);
  // A copy from the middle of the group, so that a search that simply took the first match would
  // not pass by luck.
  Card ritual = rituals[11];
  // All twenty copies must be offered for the first pick, since each of them can be completed by
  // the one named monster.
  board.Activate(spell).Offering(rituals).Choose({ritual, monster}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_HAND) && monster.IsLocation(LOCATION_HAND));
  // The played card has left the hand, so a count of two means that the pair arrived and nothing
  // else did.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
}

TEST(MatchedSearches, TheRitualSpellCannotComeFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpellAndMonster);
  // The right pair exists but with the places swapped against the earlier test. The monster may
  // come from either place, the Ritual Spell from the Deck alone.
  board.Place(me, LOCATION_GRAVE, kRitualSpell);
  board.Place(me, LOCATION_DECK, kRitualMonster);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(MatchedSearches, TheRitualMonsterMayAlsoComeFromTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpellAndMonster);
  Card ritual = board.Place(me, LOCATION_DECK, kRitualSpell);
  Card monster = board.Place(me, LOCATION_DECK, kRitualMonster);
  board.Activate(spell).Choose({ritual, monster}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_HAND) && monster.IsLocation(LOCATION_HAND));
}

TEST(MatchedSearches, ThePsychicIsOfferedOnlyWhileItsPriceCanBePaid) {
  // The price is 200 LP per Level. With 1000 LP a Level 4 Psychic costs 800 and leaves 200, while
  // a Level 6 one would cost 1200 and cannot be paid for.
  for (auto [level, offered] : {std::pair(4, true), {6, false}}) {
    SCOPED_TRACE(level);
    Board board;
    Duel::SetLP(me, 1000);
    Card spell = board.Place(me, LOCATION_HAND, kPsychicPrice);
    Card psychic = board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .level = level});
    // The Machine is one Level above the Psychic in both rows, so a target is present each time
    // and the price alone decides.
    board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = level + 1});
    ASSERT_EQ(board.CanActivate(spell), offered);
    if (!offered) continue;
    board.Activate(spell).Choose({psychic}).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 200);
  }
}

TEST(MatchedSearches, ThePsychicsLevelSetsThePriceAndTheSearch) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kPsychicPrice);
  Card psychic = board.Place(me, LOCATION_MZONE,
                             {.attribute = ATTRIBUTE_DARK, .race = RACE_PSYCHIC, .level = 4});
  // Three near misses for a DARK Level 4 Psychic, which needs a DARK Level 5 Machine: the first
  // has the wrong Level, the second the wrong attribute, the third the wrong race.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE, .level = 4});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_MACHINE, .level = 5});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_WARRIOR, .level = 5});
  EXPECT_FALSE(board.CanActivate(spell));
  Card machine = board.Place(me, LOCATION_DECK,
                             {.attribute = ATTRIBUTE_DARK, .race = RACE_MACHINE, .level = 5});
  board.Activate(spell).Choose({psychic}).Resolve();
  // Four Levels at 200 each take 800 from the starting 8000.
  EXPECT_EQ(Duel::GetLP(me), 7200);
  EXPECT_TRUE(machine.IsLocation(LOCATION_HAND));
}

TEST(MatchedSearches, APsychicTurnedFaceDownFindsNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kPsychicPrice);
  Card psychic = board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .level = 2});
  Card machine = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 3});
  board.Activate(spell)
      .Choose({psychic})
      .Meanwhile([&] { Duel::ChangePosition(psychic, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The 400 LP for Level 2 are gone even though nothing is found: the price is paid on activation,
  // before the Psychic is turned face-down, while the search reads the Psychic on resolution.
  EXPECT_EQ(Duel::GetLP(me), 7600);
  EXPECT_TRUE(machine.IsLocation(LOCATION_DECK));
}

TEST(MatchedSearches, TheBanishedPsychicAndMachineSplitBetweenDeckAndHand) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kPsychicPrice);
  // This Psychic and the Machine below only serve the first effect, which has to be used so that
  // the card reaches the Graveyard by being played.
  board.Place(me, LOCATION_MZONE, {.race = RACE_PSYCHIC, .level = 2});
  board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 3});
  Card psychic = board.Place(me, LOCATION_REMOVED, {.race = RACE_PSYCHIC});
  Card machine = board.Place(me, LOCATION_REMOVED, {.race = RACE_MACHINE});
  // A face-down Machine and a Psychic of the opponent's lie among the banished cards too; the
  // picks below use neither.
  board.Place(me, LOCATION_REMOVED, {.race = RACE_MACHINE}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_REMOVED, {.race = RACE_PSYCHIC});
  board.Activate(spell).Resolve();
  ASSERT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(spell));  // not in the turn it was sent there
  // Two turn ends lead back to this player's own turn, by which time the card is no longer in the
  // turn it was sent to the Graveyard.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The first choice takes the pair and the second says which of the two goes to the Deck; the one
  // left over goes to the hand.
  board.Activate(spell).Choose({psychic, machine}).Choose({machine}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(machine.IsLocation(LOCATION_DECK));
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  // Asking for as many top cards as the Deck holds returns all of it, so the last element is the
  // bottom card.
  EXPECT_EQ(Duel::GetDecktopGroup(me, deck)[deck - 1], machine);  // at the bottom
  EXPECT_TRUE(psychic.IsLocation(LOCATION_HAND) && board.WasShown(psychic, opponent));
}

TEST(MatchedSearches, TwoBanishedPsychicsAreNoPair) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kPsychicPrice, {});
  board.Fill(me, LOCATION_REMOVED, 2, {.race = RACE_PSYCHIC});
  // The turns pass first so that the refusal below is due to the missing Machine and not to the
  // wait after reaching the Graveyard.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(spell));
  // Nothing but this Machine changes between the two checks, which shows that one card of each
  // race is needed.
  board.Place(me, LOCATION_REMOVED, {.race = RACE_MACHINE});
  EXPECT_TRUE(board.CanActivate(spell));
}

TEST(MatchedSearches, ARevealedRitualMonsterFindsAnotherOfItsLevel) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSameLevel);
  Card key = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 6});
  // Three near misses for a Level 6 key: a card of the key's own name, a Ritual Monster of Level 7
  // and a Level 6 monster that is no Ritual Monster.
  board.Place(me, LOCATION_DECK,
              {.code = key.GetCode(), .type = TYPE_RITUAL | TYPE_EFFECT, .level = 6});
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 7});
  board.Place(me, LOCATION_DECK, {.level = 6});
  EXPECT_FALSE(board.CanActivate(trap));
  Card found = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 6});
  // A valid target is now in the Deck, but a hand card that is already public cannot serve as the
  // revealed key. The effect is kept in a variable so that it can be lifted again before the real
  // activation.
  Effect shown = board.Affect(key, EFFECT_PUBLIC);
  EXPECT_FALSE(board.CanActivate(trap));
  shown.Reset();
  // A second valid target makes the pick of the found card a real choice.
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 6});
  board.Activate(trap).Choose({found}).Resolve();
  EXPECT_TRUE(board.WasShown(key, opponent) && found.IsLocation(LOCATION_HAND));
}

TEST(MatchedSearches, YouChooseTheRevealedKey) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSameLevel);
  // Both keys have a match in the Deck, so either could be revealed. Picking the Level 7 key must
  // lead to the Level 7 monster and not to the first match.
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 6});
  Card key = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 7});
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 6});
  Card found = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 7});
  board.Activate(trap).Choose({key}).Resolve();
  EXPECT_TRUE(board.WasShown(key, opponent) && found.IsLocation(LOCATION_HAND));
}

TEST(MatchedSearches, ADiscardedKeyLeavesTheSearchUndone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kSameLevel);
  Card key = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 6});
  Card found = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 6});
  // Meanwhile acts between activation and resolution. The key was there when the trap was
  // activated but has left the hand when the search would use it, so the monster stays in the
  // Deck.
  board.Activate(trap)
      .Meanwhile([&] { Duel::SendtoGrave(key, REASON_EFFECT | REASON_DISCARD); })
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_DECK));
}

TEST(MatchedSearches, FromTheGraveyardTheTrapBecomesARitualSpellsActivation) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kSameLevel);
  Card ritual = board.Place(me, LOCATION_HAND, kLevelThreeSpell);
  Card monster = board.Place(me, LOCATION_HAND, kLevelThreeRitual);
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card second = board.Place(me, LOCATION_GRAVE, kSameLevel);
  // The first choice is the Ritual Spell that is sent from the hand, the second the Tribute for
  // the Ritual Summon that the trap then performs in its place. The Level 4 monster is enough for
  // the Level 3 Ritual Monster.
  board.Activate(trap).Choose({ritual}).Choose({tribute}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED) && ritual.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE) && tribute.IsLocation(LOCATION_GRAVE));
  // The summon has to count as a Ritual Summon, although the Ritual Spell itself was never
  // activated.
  EXPECT_TRUE(monster.IsSummonType(SUMMON_TYPE_RITUAL));
  // Spell, monster and Tribute are all supplied anew, so the second trap is refused for its name
  // and not for want of cards.
  board.Place(me, LOCATION_HAND, kLevelThreeSpell);
  board.Place(me, LOCATION_HAND, kLevelThreeRitual);
  board.Place(me, LOCATION_MZONE, {.level = 4});
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(MatchedSearches, TheTributesPrintedDataKeysTheSearch) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTributeKey);
  Card key =
      board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_PYRO, .level = 4});
  // Four near misses, each off by one property from the Tribute: the same name, Level 5, WATER,
  // and Aqua.
  board.Place(me, LOCATION_DECK,
              {.code = key.GetCode(), .attribute = ATTRIBUTE_FIRE, .race = RACE_PYRO, .level = 4});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_PYRO, .level = 5});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WATER, .race = RACE_PYRO, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_AQUA, .level = 4});
  EXPECT_FALSE(board.CanActivate(spell));
  Card found =
      board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_PYRO, .level = 4});
  // The Tribute now counts as Level 5 on the field, yet the Level 4 card is the one found. Were
  // the current Level used, the Level 5 monster in the Deck would match instead.
  step::Give(key, key, EFFECT_UPDATE_LEVEL, 1);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(key.IsLocation(LOCATION_GRAVE) && key.IsReason(REASON_RELEASE));
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

TEST(MatchedSearches, TheTributesLikeMayComeFromTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTributeKey);
  // Neither card states an attribute, so both get the same default and match in that respect too.
  board.Place(me, LOCATION_MZONE, {.race = RACE_PYRO, .level = 4});
  Card found = board.Place(me, LOCATION_DECK, {.race = RACE_PYRO, .level = 4});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

TEST(MatchedSearches, TwoBanishedMonstersOfDifferentNamesFindAThird) {
  constexpr Passcode kA = 900500011, kB = 900500012;
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kBanishedPair);
  Card second = board.Place(me, LOCATION_HAND, kBanishedPair);
  Card a = board.Place(me, LOCATION_HAND, {.code = kA, .race = RACE_BEAST});
  // This second name does not count while it is face-down, and the face-up monster after it
  // repeats the name in the hand. That leaves a single usable name.
  board.Place(me, LOCATION_MZONE, {.code = kB, .race = RACE_BEAST},
              {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.code = kA, .race = RACE_BEAST});
  board.Place(me, LOCATION_DECK, {.code = kA, .race = RACE_BEAST});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_BEAST});
  Card found = board.Place(me, LOCATION_DECK, {.race = RACE_BEAST});
  EXPECT_FALSE(board.CanActivate(spell));  // only one name can be banished
  // The same name as the face-down monster, this time face-up, completes a pair of two names: one
  // from the hand, one from the field.
  Card b = board.Place(me, LOCATION_MZONE, {.code = kB, .race = RACE_BEAST});
  board.Place(me, LOCATION_DECK, {.code = kB, .race = RACE_BEAST});
  // The Deck also holds copies of both banished names and a WIND Beast, so the offer must shrink
  // to the one monster that shares race and attribute but neither name.
  board.Activate(spell).Choose({a}).Choose({b}).Offering({found}).Choose({found}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED) && b.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(MatchedSearches, TheOpponentPicksTheNormalOrTheEffectMonster) {
  for (bool effect_one : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kOpponentPicks);
    Card normal = board.Place(me, LOCATION_DECK, {.level = 3});
    board.Place(me, LOCATION_DECK, {.level = 3});
    EXPECT_FALSE(board.CanActivate(spell));  // two Normal Monsters
    // Two near misses for the Level 3 Normal Monsters: an Effect Monster of Level 4, and one of
    // Level 3 but of another race.
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .level = 4});
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_FIEND, .level = 3});
    EXPECT_FALSE(board.CanActivate(spell));
    Card effect = board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .level = 3});
    Card picked = effect_one ? effect : normal;
    // The player picks the pair, then By passes the next choice to the opponent. The loop runs
    // both outcomes, so the result cannot depend on the order in which the pair was given.
    board.Activate(spell).Choose({normal, effect}).By(opponent).Choose({picked}).Resolve();
    EXPECT_TRUE(picked.IsLocation(LOCATION_HAND));
    EXPECT_TRUE((effect_one ? normal : effect).IsLocation(LOCATION_DECK));
    EXPECT_TRUE(board.WasShown(normal, opponent) && board.WasShown(effect, opponent));
    // A fresh pair is added so that the refusal below shows the limit per turn and not an empty
    // search.
    board.Place(me, LOCATION_DECK, {.level = 3});
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .level = 3});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kOpponentPicks)));
  }
}

TEST(MatchedSearches, ARitualSpellRevealedFromTheDeckFindsAMonsterThatNamesIt) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNamingMonster);
  Card ritual = board.Place(me, LOCATION_DECK, kNamedSpell);
  // This Ritual Spell names a monster but no monster here names it, so it gives the card nothing
  // to find.
  board.Place(me, LOCATION_DECK, kRitualSpell);
  EXPECT_FALSE(board.CanActivate(spell));
  Card monster = board.Place(me, LOCATION_DECK, kNamingRitual);
  board.Activate(spell).Choose({ritual, monster}).Resolve();
  // The Ritual Spell is only shown and stays in the Deck; the monster alone moves to the hand.
  EXPECT_TRUE(ritual.IsLocation(LOCATION_DECK) && board.WasShown(ritual, opponent));
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND) && board.WasShown(monster, opponent));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kNamingMonster)));
}

// A hand and Deck of 20 Ritual Spells of two names and 30 monsters, one naming each of them: once a
// Ritual Spell is picked, only the monster that names it is offered.
TEST(MatchedSearches, OnlyTheMonsterThatNamesThePickedRitualSpellComesFromAFullDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kNamingMonster);
  Card revealed;
  Group spells;
  for (int i = 0; i < 5; ++i) {
    spells.AddCard(board.Place(me, LOCATION_HAND, kNamedSpell));
    // Overwritten on each of the five passes, so it ends as the last copy of the other name in the
    // hand. The four cards of each pass make twenty Spells, half in the hand and half in the Deck.
    revealed = board.Place(me, LOCATION_HAND, kOtherNamedSpell);
    spells.AddCard(revealed);
    spells.AddCard(board.Place(me, LOCATION_DECK, kNamedSpell));
    spells.AddCard(board.Place(me, LOCATION_DECK, kOtherNamedSpell));
  }
  board.Fill(me, LOCATION_DECK, 28, {.type = TYPE_RITUAL | TYPE_EFFECT});
  Card naming = board.Place(me, LOCATION_DECK, kNamingRitual);
  Card other = board.Place(me, LOCATION_DECK, kOtherNamingRitual);
  // The two picks are scripted apart so that the offer can be checked at each: first all twenty
  // Spells, then the single monster that names the revealed one, although the other naming monster
  // is in the Deck too.
  board.Activate(spell)
      .Offering(spells)
      .Choose({revealed})
      .Offering({other})
      .Choose({other})
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND) && naming.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(revealed.IsLocation(LOCATION_HAND) && board.WasShown(revealed, opponent));
}

TEST(MatchedSearches, TheCardReturnsWhenARitualMonsterLeavesByAnEffect) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kNamingMonster);
  Group rituals = board.Fill(me, LOCATION_MZONE, 3, {.type = TYPE_RITUAL | TYPE_EFFECT});
  Card other = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, rituals[0]).NeverOffering(spell).Resolve();
  board.Destroy(opponent, other).Resolve();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The opponent does the destroying, so By hands the decision on the trigger back to the player
  // who owns the card.
  board.Destroy(opponent, rituals[1]).By(me).Trigger(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  // The card comes from the Graveyard, where it was already open to both players, and the return
  // does not show it again.
  EXPECT_FALSE(board.WasShown(spell, opponent));
  (void)attacker;
}

TEST(MatchedSearches, OnlyOneCopyReturnsInATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kNamingMonster);
  Card second = board.Place(me, LOCATION_GRAVE, kNamingMonster);
  Group rituals = board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_RITUAL | TYPE_EFFECT});
  // Both copies are in the Graveyard when the first Ritual Monster leaves, but one return uses up
  // the turn for the name, so the second departure offers nothing.
  board.Destroy(opponent, rituals[0]).By(me).Trigger(first).Resolve();
  ASSERT_TRUE(first.IsLocation(LOCATION_HAND));
  board.Destroy(opponent, rituals[1]).NeverOffering(second).Resolve();
}

TEST(MatchedSearches, TheCardStaysAwayIfItLeftTheGraveyardMeanwhile) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kNamingMonster);
  Card ritual = board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL | TYPE_EFFECT});
  board.Destroy(opponent, ritual)
      .By(me)
      .Trigger(spell)
      .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // The trigger was already on its way when the card was banished. It must stay where it went and
  // not be fetched to the hand from there.
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(MatchedSearches, ABattleDestructionIsNoCauseToReturn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_GRAVE, kNamingMonster);
  Card ritual = board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL | TYPE_EFFECT});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, ritual).NeverOffering(spell).Resolve();
  // The Ritual Monster did reach the Graveyard, so it is the cause, battle instead of an effect,
  // that keeps the card from being offered.
  EXPECT_TRUE(ritual.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_GRAVE));
}

}  // namespace
