void main() {
    result = StandardColor();
}
